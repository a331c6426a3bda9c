/*
 * Checks TReponseHttp from its defaults, through each operation that sets a status, to the header
 * text the server writes from it. The status table fills a response with a text and a stream
 * first, so that it shows what an operation drops as well as what it sets. The last test freezes
 * the date clock and compares a complete header, which fixes the order of the fields too.
 */
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "tests/http/AideHttp.h"

namespace qv {
namespace {

// The constructor's argument decides between Keep-Alive and Close.
TEST(ReponseHttp, Creation) {
  const TReponseHttp R(true);
  EXPECT_EQ(R.Statut, 200u);
  EXPECT_EQ(R.Description, u"OK");
  EXPECT_EQ(R.TypeMime, u"text/html");
  EXPECT_EQ(R.Charset, u"UTF-8");
  EXPECT_EQ(R.Connexion, u"Keep-Alive");
  EXPECT_EQ(R.Pragma, u"no-cache");
  EXPECT_EQ(R.CacheControl, u"no-cache");
  EXPECT_EQ(TReponseHttp(false).Connexion, u"Close");
}

// Every status operation: code, phrase, and the body it leaves after a text "avant" and a
// body stream ("" for an emptied body, "=" for the text kept, else the fixed page's middle).
TEST(ReponseHttp, Statuts) {
  using O = TReponseHttp& (*)(TReponseHttp&);
  struct {
    // The lambdas capture nothing, so they convert to plain function pointers. Their auto& return
    // type keeps the reference, which the identity check below relies on.
    O Operation;
    Cardinal Code;
    // Also expected as the title and heading of the fixed page.
    const char16_t* Phrase;
    // 100, 101, 204 and 304 empty the body, the other codes below 300 keep the text, and the
    // remaining ones replace it with the page.
    const char16_t* Explication;
  } const Cas[] = {
      {[](TReponseHttp& R) -> auto& { return R.Continue(); }, 100, u"Continue", u""},
      {[](TReponseHttp& R) -> auto& { return R.SwitchingProtocols(); }, 101, u"Switching Protocols", u""},
      {[](TReponseHttp& R) -> auto& { return R.Ok(); }, 200, u"OK", u"="},
      {[](TReponseHttp& R) -> auto& { return R.Created(); }, 201, u"Created", u"="},
      {[](TReponseHttp& R) -> auto& { return R.Accepted(); }, 202, u"Accepted", u"="},
      {[](TReponseHttp& R) -> auto& { return R.NonAuthoritative(); }, 203, u"Non-Authoritative Information", u"="},
      {[](TReponseHttp& R) -> auto& { return R.NoContent(); }, 204, u"No Content", u""},
      {[](TReponseHttp& R) -> auto& { return R.ResetContent(); }, 205, u"Reset Content", u"="},
      {[](TReponseHttp& R) -> auto& { return R.PartialContent(); }, 206, u"Partial Content", u"="},
      {[](TReponseHttp& R) -> auto& { return R.MultipleChoices(); }, 300, u"Multiple Choices", u"The requested URI refers to more than one resource."},
      {[](TReponseHttp& R) -> auto& { return R.MovedPermanently(); }, 301, u"Moved Permanently", u"The requested resource has been assigned a new permanent address (URI)."},
      {[](TReponseHttp& R) -> auto& { return R.MovedTemporarily(); }, 302, u"Moved Temporarily", u"The requested resource resides temporarily under a different URI."},
      {[](TReponseHttp& R) -> auto& { return R.SeeOther(); }, 303, u"See Other", u"The requested URI can be found at a different URI (specified in the Location header) and should be retrieved by a GET on that resource."},
      {[](TReponseHttp& R) -> auto& { return R.NotModified(); }, 304, u"Not Modified", u""},
      {[](TReponseHttp& R) -> auto& { return R.UseProxy(); }, 305, u"Use Proxy", u"The requested URI must be accessed through the proxy in the Location header."},
      {[](TReponseHttp& R) -> auto& { return R.SwitchProxy(); }, 306, u"Switch Proxy", u"Switch Proxy"},
      {[](TReponseHttp& R) -> auto& { return R.TemporaryRedirect(); }, 307, u"Temporary Redirect", u"Temporary Redirect"},
      {[](TReponseHttp& R) -> auto& { return R.BadRequest(); }, 400, u"Bad Request", u"The HTTP request could not be understood by the server due to malformed syntax."},
      {[](TReponseHttp& R) -> auto& { return R.Unauthorized(u"Basic"); }, 401, u"Unauthorized", u"The request requires user authentication."},
      {[](TReponseHttp& R) -> auto& { return R.Forbidden(); }, 403, u"Forbidden", u"The HTTP server understood the request, but is refusing to fulfill it."},
      {[](TReponseHttp& R) -> auto& { return R.NotFound(); }, 404, u"Not Found", u"The server has not found anything matching the requested address (URI) ( not found )."},
      {[](TReponseHttp& R) -> auto& { return R.MethodNotAllowed(); }, 405, u"Method Not Allowed", u"This code is given with the Allow header and indicates that the method used by the client is not supported for this URI."},
      {[](TReponseHttp& R) -> auto& { return R.NotAcceptable(); }, 406, u"Not Acceptable", u"The URI specified by the client exists, but not in a format preferred by the client."},
      {[](TReponseHttp& R) -> auto& { return R.ProxyAuthenticationRequired(); }, 407, u"Proxy Authentication Required", u"The proxy server needs to authorize the request before forwarding it."},
      {[](TReponseHttp& R) -> auto& { return R.Conflict(); }, 409, u"Conflict", u"This code indicates that the request conflicts with another request or with the server's configuration."},
      {[](TReponseHttp& R) -> auto& { return R.LengthRequired(); }, 411, u"Length Required", u"The server will not accept the request without a Content-Length header supplied in the request."},
      {[](TReponseHttp& R) -> auto& { return R.PreconditionFailed(); }, 412, u"Precondition Failed", u"The condition specified by one or more If... headers in the request evaluated to false."},
      {[](TReponseHttp& R) -> auto& { return R.RequestEntityTooLarge(); }, 413, u"Request Entity Too Large", u"The server will not process the request because its entity body is too large."},
      {[](TReponseHttp& R) -> auto& { return R.RequestUriTooLong(); }, 414, u"Request-URI Too Long", u"The server will not process the request because its request URI is too large."},
      {[](TReponseHttp& R) -> auto& { return R.UnsupportedMediaType(); }, 415, u"Unsupported Media Type", u"The server will not process the request because its entity body is in an unsupported format."},
      {[](TReponseHttp& R) -> auto& { return R.RequestedRangeUnsatisfiable(); }, 416, u"Requested range unsatifiable", u"The server will not process the request because the requested range is invalid."},
      {[](TReponseHttp& R) -> auto& { return R.ExpectationFailed(); }, 417, u"Expectation failed", u"The behavior expected for the server is not supported."},
      {[](TReponseHttp& R) -> auto& { return R.InternalServerError(u"panne"); }, 500, u"Internal Server Error", u"The HTTP server encountered an unexpected condition which prevented it from fulfilling the request.<BR>panne"},
      {[](TReponseHttp& R) -> auto& { return R.NotImplemented(); }, 501, u"Not Implemented", u"The HTTP server does not support the functionality required to fulfill the request."},
      {[](TReponseHttp& R) -> auto& { return R.ServiceUnavailable(); }, 503, u"Service Unavailable", u"The HTTP server is currently unable to handle the request due to a temporary overloading or maintenance of the server."},
      {[](TReponseHttp& R) -> auto& { return R.HttpVersionNotSupported(); }, 505, u"HTTP Version not supported", u"The server will not support the HTTP protocol version used in the request."},
  };
  for (const auto& C : Cas) {
    // A new response for each row, as an operation changes several fields at once.
    TReponseHttp R(true);
    R.Corps = u"avant";
    R.CorpsStream = TBytes{1, 2};
    // Operations return the object itself, so calls can be chained.
    EXPECT_EQ(&C.Operation(R), &R);
    EXPECT_EQ(R.Statut, C.Code);
    EXPECT_EQ(R.Description, C.Phrase);
    // The stream goes even where the text is kept: after Ok the body is "avant" and nothing else.
    EXPECT_FALSE(R.CorpsStream.has_value()) << C.Code;
    // The constructor had set UTF-8, so the operation itself must have cleared it.
    EXPECT_TRUE(R.Charset.empty()) << C.Code;
    EXPECT_EQ(R.TypeMime, u"text/html") << C.Code;
    // Held as a String so that the comparison with "=" looks at characters; two raw pointers would
    // compare addresses.
    const String E = C.Explication;
    // For 404 this gives "Not Found" in the title and in the heading, then the explanation, then
    // the closing tags.
    const String Attendu = E.empty() ? String() : E == u"=" ? String(u"avant")
                           : u"<HTML><HEAD><TITLE>" + String(C.Phrase) + u"</TITLE></HEAD><BODY><H1>" + C.Phrase +
                                 u"</H1>" + E + u"<P></BODY></HTML>";
    EXPECT_EQ(R.Corps, Attendu) << C.Code;
  }
  TReponseHttp R(true);
  // The challenge is kept word for word, quotes included; the table above checks just the page of
  // a 401.
  EXPECT_EQ(R.Unauthorized(u"Basic realm=\"x\"").Authentification, u"Basic realm=\"x\"");
}

// The header as the server writes it, for a response with an extended no-cache and a Location.
TEST(ReponseHttp, EnteteNonCachableEtendu) {
  // The Date field comes from this clock, so a fixed time makes the whole header predictable. The
  // former clock is returned and kept for restoring.
  const THorloge Avant = DefinirHorloge([] { return EncodeDateTime(2026, 12, 13, 9, 5, 0, 0); });
  auto Serveur = TQvServeurHttp::Creer();
  auto C = ConnexionSansSocket(*Serveur);
  C->Version = u"HTTP/1.1";
  // False explains "Connection: Close" in the expected text.
  TReponseHttp R(false);
  // Source of the longer Cache-Control value and of the Expires field.
  R.NonCachableEtendu();
  R.Location = u"/ailleurs";
  // Content-Length is expected to be 3, the size of this stream.
  R.CorpsStreamAEnvoyer = TBytes{'a', 'b', 'c'};
  const std::string E = Serveur->ComposerEntete(*C, R);
  // Put back as soon as the header is composed; the dates worked out below are explicit and do not
  // need the frozen clock.
  DefinirHorloge(Avant);
  // The dates are written in GMT: the local date-time converted.
  const std::time_t T = std::chrono::system_clock::to_time_t(DateTimeVersInstant(EncodeDateTime(2026, 12, 13, 9, 5, 0, 0)));
  std::tm G{};
  // Writes into the caller's structure, unlike gmtime, which shares a static one.
  gmtime_r(&T, &G);
  char Date[64];
  // Day and month names follow the C locale; they are English as long as the process keeps the
  // default one.
  std::strftime(Date, sizeof Date, "%a, %d %b %Y %H:%M:%S GMT", &G);
  const std::string Expires = [] {
    // A fixed date long past, which makes the response stale on arrival. Its 11 milliseconds do
    // not show, since the format stops at seconds.
    const std::time_t X = std::chrono::system_clock::to_time_t(DateTimeVersInstant(EncodeDateTime(2001, 1, 1, 11, 11, 11, 11)));
    std::tm GX{};
    gmtime_r(&X, &GX);
    char Texte[64];
    std::strftime(Texte, sizeof Texte, "%a, %d %b %Y %H:%M:%S GMT", &GX);
    return std::string(Texte);
  }();
  // The composed text ends with the blank line; the three body bytes are not part of it.
  EXPECT_EQ(E, "HTTP/1.1 200 OK\r\nLocation: /ailleurs\r\nContent-Type: text/html; charset=UTF-8\r\nContent-Length: 3\r\n"
               "Pragma: no-cache\r\nCache-Control: no-store, no-cache, must-revalidate\r\nConnection: Close\r\nDate: " +
                   std::string(Date) + "\r\nExpires: " + Expires + "\r\n\r\n");
}

}  // namespace
}  // namespace qv
