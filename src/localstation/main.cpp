#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "base/Disk.h"
#include "base/Folders.h"
#include "localstation/Feature.h"
#include "localstation/LocalStation.h"
#include "localstation/front/HttpFront.h"
#include "localstation/front/ServingLock.h"

namespace jichuan::localstation {
namespace {

constexpr int kDefaultPort = 18770;
constexpr int kHighestPort = 65535 - 4;

// Each waiting client holds a descriptor, and the usual 1,024 would turn players away long before memory runs short.
void AllowAllDescriptors() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void Serve(const Options& options, FrontOptions front) {
    AllowAllDescriptors();
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGINT, SIGTERM}) sigaddset(&stops, stop);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    // Before the database is opened, since opening it may upgrade it under the station that serves it.
    Disk().MakeFolder(options.data);
    ServingLock lock(options.data);
    LocalStation station(options);
    front.data = options.data;
    const HttpFront http(station, front);
    lock.Publish(http.SecureUrl());
    fmt::print("ready {} (plain: {} {} {})\n", http.SecureUrl(), http.Url(0), http.Url(1), http.Url(2));
    std::fflush(stdout);

    int received = 0;
    sigwait(&stops, &received);
}

void PrintAddress(const Options& options) {
    const auto url = ServingLock::Published(options.data);
    if (!url) throw std::runtime_error("no station serves " + options.data);
    fmt::print("{}\n", *url);
}

class CommandLine {
public:
    CommandLine() {
        app.set_version_flag("--version", JICHUAN_VERSION);
        app.require_subcommand(1);
        AddServe();
        Add("address", "Print the HTTPS address of the station that serves this data; fail when none does")
            .callback([this] { PrintAddress(options); });
        for (const Feature& feature : Features()) {
            for (const Command& command : feature.commands) AddOperatorCommand(command);
        }
    }

    void Run(int argc, char** argv) {
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& helpOrVersion) {
            app.exit(helpOrVersion);
        }
    }

private:
    CLI::App& Add(const std::string& name, const std::string& help) {
        CLI::App& command = *app.add_subcommand(name, help);
        command.add_option("--data", options.data, "The station's folder")->capture_default_str();
        command.add_option_function<std::string>(
            "--clock-file", [this](const std::string& file) { options.clock = FileClock(file); },
            "For tests: take the time from the unix seconds in this file");
        return command;
    }

    void AddServe() {
        CLI::App& serve = Add("serve", "Serve until interrupted");
        serve.add_option("--port", front.port, "World 0; +2 and +4: the linked worlds; +1: those two over HTTPS")
            ->check(CLI::Range(0, kHighestPort))
            ->capture_default_str();
        serve.add_option("--listen", front.address, "The address to listen on")->capture_default_str();
        serve.add_option("--updates", front.updates, "Serve the editions that jichuan-publish wrote to this folder")
            ->check(CLI::ExistingDirectory);
        serve.add_option("--as-version", options.version, "For tests: the version to report");
        serve.callback([this] { Serve(options, front); });
    }

    void AddOperatorCommand(const Command& command) {
        CLI::App& parser = Add(command.name, command.help);
        AddParameter(parser, {"--world", "Only this world: 0, 1 or 2"});
        for (const Command::Parameter& parameter : command.parameters) AddParameter(parser, parameter);
        parser.callback([this, &command] {
            if (!Disk().Exists(options.DatabaseFile()))
                throw std::runtime_error("there is no station at " + options.data);
            fmt::print("{}", LocalStation(options).Run(command.name, arguments));
        });
    }

    void AddParameter(CLI::App& parser, const Command::Parameter& parameter) {
        const std::string& name = parameter.name;
        if (parameter.flag) {
            parser.add_flag_callback(
                name, [this, name] { arguments[name]; }, parameter.help);
            return;
        }
        const auto keep = [this, name](const std::string& value) { arguments[name] = value; };
        parser.add_option_function<std::string>(name, keep, parameter.help)->required(!name.starts_with("--"));
    }

    CLI::App app{"The local station of 霁川拾遗卷, and its operator's commands", "jichuan-station"};
    Options options{.data = DefaultDataFolder("jichuan") + "/station"};
    FrontOptions front{.port = kDefaultPort};
    Arguments arguments;
};

}  // namespace
}  // namespace jichuan::localstation

int main(int argc, char** argv) {
    umask(0077);  // the data holds password hashes and private letters
    try {
        jichuan::localstation::CommandLine().Run(argc, argv);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "jichuan-station: {}\n", error.what());
        return 1;
    }
}
