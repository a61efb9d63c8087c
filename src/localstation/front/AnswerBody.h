#pragma once

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/file.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional.hpp>
#include <memory>
#include <string>
#include <variant>

namespace jichuan::localstation {

// The body of an answer: a text, or a span of a published file. The file is read a piece at a time as the client takes
// it, so that an answer that nobody reads holds one piece, never the whole file.
struct AnswerBody {
    struct FileSpan {
        boost::beast::file file;
        uint64_t first = 0;
        uint64_t size = 0;
    };
    using value_type = std::variant<std::string, FileSpan>;

    static uint64_t size(const value_type& body);

    class writer {
    public:
        using const_buffers_type = boost::asio::const_buffer;

        template <bool isRequest, class Fields>
        writer(boost::beast::http::header<isRequest, Fields>&, value_type& body) : body(body) {}

        void init(boost::beast::error_code& error);
        boost::optional<std::pair<const_buffers_type, bool>> get(boost::beast::error_code& error);

    private:
        value_type& body;
        uint64_t sent = 0;
        std::unique_ptr<char[]> piece;  // of a file
    };
};

}  // namespace jichuan::localstation
