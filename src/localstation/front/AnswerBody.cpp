#include "localstation/front/AnswerBody.h"

#include <algorithm>
#include <boost/beast/http/error.hpp>

namespace jichuan::localstation {

namespace {

// As much as a TLS record holds. Bigger pieces sent a file of 4 MiB no faster, and made each slow reader cost more.
constexpr uint64_t kPiece = 16 << 10;

}  // namespace

uint64_t AnswerBody::size(const value_type& body) {
    if (const auto* text = std::get_if<std::string>(&body)) return text->size();
    return std::get<FileSpan>(body).size;
}

void AnswerBody::writer::init(boost::beast::error_code& error) {
    error = {};
    if (auto* span = std::get_if<FileSpan>(&body)) {
        span->file.seek(span->first, error);
        piece = std::make_unique_for_overwrite<char[]>(std::min(span->size, kPiece));
    }
}

auto AnswerBody::writer::get(boost::beast::error_code& error) -> boost::optional<std::pair<const_buffers_type, bool>> {
    error = {};
    if (const auto* text = std::get_if<std::string>(&body)) return {{boost::asio::buffer(*text), false}};
    FileSpan& span = std::get<FileSpan>(body);
    const uint64_t wanted = std::min(span.size - sent, kPiece);
    if (wanted == 0) return boost::none;
    const size_t read = span.file.read(piece.get(), wanted, error);
    if (error) return boost::none;
    // The file was cut short while it was sent: the length promised can no longer be kept.
    if (read == 0) {
        error = boost::beast::http::error::short_read;
        return boost::none;
    }
    sent += read;
    return {{boost::asio::const_buffer(piece.get(), read), sent < span.size}};
}

}  // namespace jichuan::localstation
