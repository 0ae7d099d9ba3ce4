/*
 * Builds a JSON document from text through nlohmann's event parser, with a builder that counts
 * open arrays and objects and keeps the reason for a refusal. ParseJson hands back the filled
 * document, or that reason and a discarded value.
 */
#include "engine/core/json_reader.h"

#include <fmt/format.h>

namespace engine {
namespace {

// nlohmann's own document builder with a depth count in front of it: refusing an
// array or object past the limit stops the parse there.
template <class Json>
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
  using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

 public:
  // false turns exceptions off: a syntax error makes the parse return false instead.
  explicit DepthLimitedBuilder(Json& document) : Builder(document, false) {}

  bool start_object(std::size_t size) { return Enter() && Builder::start_object(size); }
  bool end_object() {
    --depth_;
    return Builder::end_object();
  }
  bool start_array(std::size_t size) { return Enter() && Builder::start_array(size); }
  bool end_array() {
    --depth_;
    return Builder::end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& exception) {
    // what() is "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
    std::string_view message = exception.what();
    // Drops the bracketed exception id; the text is copied into error_ while the exception still
    // owns it.
    if (const auto bracket = message.find("] "); bracket != std::string_view::npos) message.remove_prefix(bracket + 2);
    error_ = fmt::format("is not valid JSON: {}", message);
    return Builder::parse_error(position, token, exception);
  }

  const std::string& Error() const { return error_; }

 private:
  bool Enter() {
    // The count rises first, so level 128 passes and level 129 is refused before the base builder
    // sees it.
    if (++depth_ <= MAX_JSON_DEPTH) return true;
    error_ = fmt::format("nests arrays and objects deeper than {} levels", MAX_JSON_DEPTH);
    return false;
  }

  int depth_ = 0;
  std::string error_;
};

}  // namespace

template <class Json>
Json ParseJson(std::string_view text, std::string* error) {
  Json document;
  DepthLimitedBuilder<Json> builder(document);
  if (Json::sax_parse(text, &builder)) return document;
  if (error) *error = builder.Error();
  return Json(nlohmann::detail::value_t::discarded);
}

// The template body is visible only here, so another document type needs its own line.
template nlohmann::json ParseJson<nlohmann::json>(std::string_view, std::string*);
template nlohmann::ordered_json ParseJson<nlohmann::ordered_json>(std::string_view, std::string*);

}  // namespace engine
