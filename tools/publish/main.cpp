#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "base/Disk.h"
#include "publish/Publisher.h"

namespace jichuan {
namespace {

std::string ReadFile(const std::string& path) {
    std::optional<std::string> bytes = Disk().Read(path);
    if (!bytes) throw std::runtime_error("there is no file " + path);
    return *std::move(bytes);
}

void MakeKeys(const std::string& folder) {
    const Disk disk;
    const std::string secret = folder + "/private.pem";
    if (disk.Exists(secret)) throw std::runtime_error(secret + " exists, and clients may depend on it");

    const SigningKey key = SigningKey::Generate();
    disk.MakeFolder(folder);
    disk.WriteNew(secret, key.Pem());
    disk.Write(folder + "/public.txt", key.Modulus() + "\n");
    fmt::print("Keep {} secret. Give clients --update-key \"$(cat {}/public.txt)\"\n", secret, folder);
}

Draft::Painting ReadPainting(const std::string& argument) {
    const size_t sign = argument.find('=');
    if (sign == argument.npos) throw std::runtime_error("--art takes KEY=FILE, not " + argument);
    return {argument.substr(0, sign), ReadFile(argument.substr(sign + 1))};
}

class CommandLine {
public:
    CommandLine() {
        app.set_version_flag("--version", JICHUAN_VERSION);
        app.require_subcommand(1);
        CLI::App& keygen = *app.add_subcommand("keygen", "Make a key pair: private.pem and public.txt");
        keygen.add_option("--out", out, "The folder to write them to")->required();
        keygen.callback([this] { MakeKeys(out); });
        AddEdition();
    }

    void Run(int argc, char** argv) {
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& helpOrVersion) {
            app.exit(helpOrVersion);
        }
    }

private:
    void AddEdition() {
        CLI::App& edition = *app.add_subcommand("edition", "Check, sign and write an edition");
        edition.option_defaults()->always_capture_default();
        edition.add_option("--key", keyFile, "The private key")->required();
        edition.add_option("--out", out, "The folder that gets updates-v2/")->required();
        edition.add_option("--release", draft.release, "At least 6, and higher for each edition");
        edition.add_option("--art", art, "A PNG for courier, fair, journey, hearth or cookbook")
            ->type_name("KEY=FILE")
            ->default_str("");
        edition.add_option("--script", scriptFile, "A Lua script for the events page");
        edition.add_option("--banner", draft.banner, "The headline of the updates card");
        edition.add_option("--caption", draft.caption, "The line under it");
        edition.add_option("--notes", draft.notes, "What is new");
        edition.add_option("--package", packageFile, "The newest client's package, to be announced");
        edition.add_option("--build", draft.build, "The newest client's build");
        edition.add_option("--client-version", draft.version, "The newest client's version");
        edition.add_option("--min-build", draft.minBuild, "The oldest client that may use the edition");
        edition.callback([this] { WriteEdition(); });
    }

    void WriteEdition() {
        for (const std::string& argument : art) draft.art.push_back(ReadPainting(argument));
        if (!scriptFile.empty()) draft.script = ReadFile(scriptFile);
        if (!packageFile.empty()) draft.package = ReadFile(packageFile);
        Publish(draft, SigningKey::FromPem(ReadFile(keyFile)), out);
        fmt::print("Published release {} in {}/{}\n", draft.release, out, kUpdateFolder);
    }

    CLI::App app{"Signs picture packs and event scripts for 霁川拾遗卷", "jichuan-publish"};
    Draft draft;
    std::string out;
    std::string keyFile;
    std::string scriptFile;
    std::string packageFile;
    std::vector<std::string> art;
};

}  // namespace
}  // namespace jichuan

int main(int argc, char** argv) {
    try {
        jichuan::CommandLine().Run(argc, argv);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "jichuan-publish: {}\n", error.what());
        return 1;
    }
}
