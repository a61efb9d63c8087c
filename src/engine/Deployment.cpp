/*
 * Fills in an installation's addresses and binds its fields to command-line flags. The parser
 * writes straight into this object, so the object must outlive the parse, and the getters give
 * final values only after it. The defaults form a chain: the download page falls back to the
 * update server, and that to the public station.
 */
#include "engine/Deployment.h"

#include <CLI/CLI.hpp>

#include "base/Hash.h"
#include "base/Text.h"
#include "engine/Http.h"

namespace jichuan {
namespace {

// A validator accepts by returning an empty string; other text is the complaint shown to the user.
std::string ComplainUnlessWebAddress(const std::string& text) {
    const std::optional<Url> url = Url::Parse(text);
    return url && (url->scheme == "https" || url->scheme == "http") ? "" : "not a web address: " + text;
}

// The decoded modulus must be exactly 256 bytes, which is 2048 bits. Text that does not decode
// counts as empty and is refused.
std::string ComplainUnlessModulus(const std::string& text) {
    return FromBase64(text).value_or("").size() == 256 ? "" : "not a public key as jichuan-publish writes it";
}

}  // namespace

std::string Deployment::PublicStation() const {
    return TrimEnd(publicStation, '/');
}

std::string Deployment::UpdateServer() const {
    return updateServer.empty() ? PublicStation() : TrimEnd(updateServer, '/');
}

std::string Deployment::DownloadPage() const {
    // A page that was given is returned as written, with any final slash kept.
    return downloadPage.empty() ? UpdateServer() + "/download" : downloadPage;
}

void Deployment::AddOptions(CLI::App& program, const std::string& defaultFile) {
    const auto addAddress = [&](const char* flag, std::string& field, const char* help) {
        program.add_option(flag, field, help)->type_name("URL")->check(ComplainUnlessWebAddress);
    };
    addAddress("--public-station", publicStation, "Address of the two public worlds");
    addAddress("--update-server", updateServer, "Address that serves updates-v2/ (default: the public station)");
    addAddress("--download-page", downloadPage, "Page that offers the newest client");
    program.add_option("--update-key", updateKey, "The public key that updates are signed with (default: built in)")
        ->type_name("BASE64")
        ->check(ComplainUnlessModulus);
    program.add_option("--trust", trustedCertificate, "An extra certificate to trust (PEM)")->check(CLI::ExistingFile);
    program.add_option("--platform", platform, "The platform reported at sign-in")
        ->check(CLI::IsMember({"windows", "android"}))
        ->capture_default_str();
    program.set_config("--config", defaultFile, "A file of flag = \"value\" lines");
    // An unknown name in the file is an error, so a misspelt setting does not go unnoticed.
    program.allow_config_extras(CLI::config_extras_mode::error);
}

}  // namespace jichuan
