/*
 * Fills the fields of an HTTP response and keeps the coded forms of shared bodies. The status
 * operations all go through DefinirStatut, which drops the body bytes, so a handler calls the
 * status first and sets CorpsStream or CorpsPartage afterwards. Status and caching operations
 * return the response itself and can be chained. StreamCompresse only notes the format and codes
 * nothing, while TCorpsHttpPartage codes its bytes when asked.
 */
#include "http/ReponseHttp.h"

#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "http/I_CompresseurHttp.h"

namespace qv {

// The list is searched by the address of the compressor, so two compressors of the same format
// each get their own coding. The returned pointer shares the bytes and stays valid when FCodes
// grows.
std::shared_ptr<const TBytes> TCorpsHttpPartage::Code(ICompresseurHttp& ACompresseur) const {
  for (const auto& [Compresseur, Octets] : FCodes)
    if (Compresseur.get() == &ACompresseur) return Octets;
  // A copy, because Compresser works on the buffer it is given and FOctets must stay uncoded for
  // the other compressors.
  TBytes Codes = *FOctets;
  ACompresseur.Compresser(Codes);
  auto Partages = std::make_shared<const TBytes>(std::move(Codes));
  // Reached only when Compresser has not raised, so a failed coding is not kept. The reference
  // held on the compressor also keeps its address from being reused by another one, which would
  // then match this entry.
  FCodes.emplace_back(TRef<ICompresseurHttp>(&ACompresseur), Partages);
  return Partages;
}

TReponseHttp::TReponseHttp(Boolean AKeepAlive)
    : Description(u"OK"), TypeMime(u"text/html"), Charset(u"UTF-8"), Connexion(AKeepAlive ? u"Keep-Alive" : u"Close") {
  NonCachable();
}

void TReponseHttp::StreamCompresse(Boolean ACompresse, const String& ANomFormat) {
  FCompresse = ACompresse;
  FFormatCompression = ANomFormat;
}

// Date, Expires and LastModified are left alone, so an expiry set earlier by Cachable stays in
// place.
TReponseHttp& TReponseHttp::NonCachable() {
  Pragma = u"no-cache";
  CacheControl = u"no-cache";
  return *this;
}

TReponseHttp& TReponseHttp::NonCachableEtendu() {
  Pragma = u"no-cache";
  CacheControl = u"no-store, no-cache, must-revalidate";
  Date = Now();
  // A moment long past, so a cache that goes by Expires takes the answer as stale at once.
  Expires = EncodeDateTime(2001, 1, 1, 11, 11, 11, 11);
  return *this;
}

TReponseHttp& TReponseHttp::Cachable() {
  Pragma.clear();
  CacheControl.clear();
  return *this;
}

TReponseHttp& TReponseHttp::Cachable(TDateTime ADateExpiration) {
  // Clears the no-cache directives first, as they would contradict the expiry date.
  Cachable();
  Expires = ADateExpiration;
  return *this;
}

TReponseHttp& TReponseHttp::DefinirStatut(Cardinal AStatut, const char16_t* ADescription, TypeCorps ACorps,
                                          StringView AExplication) {
  Statut = AStatut;
  Description = ADescription;
  // Both would be sent in preference to Corps and so hide a new page. A status set after the bytes
  // therefore loses them: CorpsStream filled, then Ok(), leaves only Corps.
  CorpsStream.reset();
  CorpsPartage.reset();
  if (ACorps == TypeCorps::Vide) Corps.clear();
  // The phrase is used twice, so NotFound() puts "Not Found" in the title and the heading, before
  // the explanation. TypeMime is not set here: the page goes out under the type already chosen,
  // "text/html" unless a handler changed it.
  if (ACorps == TypeCorps::Page)
    Corps = Format(u"<HTML><HEAD><TITLE>%0:s</TITLE></HEAD><BODY><H1>%0:s</H1>%1:s<P></BODY></HTML>",
                   {Description, String(AExplication)});
  Charset.clear();
  return *this;
}

// clang-format off
TReponseHttp& TReponseHttp::Continue() { return DefinirStatut(100, u"Continue", TypeCorps::Vide); }
TReponseHttp& TReponseHttp::SwitchingProtocols() { return DefinirStatut(101, u"Switching Protocols", TypeCorps::Vide); }
// Garde keeps Corps, so a text body may be filled before or after this call.
TReponseHttp& TReponseHttp::Ok() { return DefinirStatut(200, u"OK", TypeCorps::Garde); }
TReponseHttp& TReponseHttp::Created() { return DefinirStatut(201, u"Created", TypeCorps::Garde); }
TReponseHttp& TReponseHttp::Accepted() { return DefinirStatut(202, u"Accepted", TypeCorps::Garde); }
TReponseHttp& TReponseHttp::NonAuthoritative() { return DefinirStatut(203, u"Non-Authoritative Information", TypeCorps::Garde); }
// HTTP gives a 204 answer no body, so a text already put in Corps is removed.
TReponseHttp& TReponseHttp::NoContent() { return DefinirStatut(204, u"No Content", TypeCorps::Vide); }
TReponseHttp& TReponseHttp::ResetContent() { return DefinirStatut(205, u"Reset Content", TypeCorps::Garde); }
TReponseHttp& TReponseHttp::PartialContent() { return DefinirStatut(206, u"Partial Content", TypeCorps::Garde); }
TReponseHttp& TReponseHttp::MultipleChoices() {
  return DefinirStatut(300, u"Multiple Choices", TypeCorps::Page, u"The requested URI refers to more than one resource.");
}
// A redirection status does not touch Location; it is up to the caller to fill it, before or
// after.
TReponseHttp& TReponseHttp::MovedPermanently() {
  return DefinirStatut(301, u"Moved Permanently", TypeCorps::Page,
                       u"The requested resource has been assigned a new permanent address (URI).");
}
TReponseHttp& TReponseHttp::MovedTemporarily() {
  return DefinirStatut(302, u"Moved Temporarily", TypeCorps::Page,
                       u"The requested resource resides temporarily under a different URI.");
}
TReponseHttp& TReponseHttp::SeeOther() {
  return DefinirStatut(303, u"See Other", TypeCorps::Page,
                       u"The requested URI can be found at a different URI (specified in the Location header) and "
                       u"should be retrieved by a GET on that resource.");
}
// No body goes with a 304, but LastModified, Date and Expires keep what the handler put in them.
TReponseHttp& TReponseHttp::NotModified() { return DefinirStatut(304, u"Not Modified", TypeCorps::Vide); }
TReponseHttp& TReponseHttp::UseProxy() {
  return DefinirStatut(305, u"Use Proxy", TypeCorps::Page,
                       u"The requested URI must be accessed through the proxy in the Location header.");
}
TReponseHttp& TReponseHttp::SwitchProxy() { return DefinirStatut(306, u"Switch Proxy", TypeCorps::Page, u"Switch Proxy"); }
TReponseHttp& TReponseHttp::TemporaryRedirect() {
  return DefinirStatut(307, u"Temporary Redirect", TypeCorps::Page, u"Temporary Redirect");
}
TReponseHttp& TReponseHttp::BadRequest() {
  return DefinirStatut(400, u"Bad Request", TypeCorps::Page,
                       u"The HTTP request could not be understood by the server due to malformed syntax.");
}
// AMethode is kept in Authentification, which no status operation clears: a later Ok() on the same
// response leaves it filled.
TReponseHttp& TReponseHttp::Unauthorized(const String& AMethode) {
  Authentification = AMethode;
  return DefinirStatut(401, u"Unauthorized", TypeCorps::Page, u"The request requires user authentication.");
}
TReponseHttp& TReponseHttp::Forbidden() {
  return DefinirStatut(403, u"Forbidden", TypeCorps::Page,
                       u"The HTTP server understood the request, but is refusing to fulfill it.");
}
TReponseHttp& TReponseHttp::NotFound() {
  return DefinirStatut(404, u"Not Found", TypeCorps::Page,
                       u"The server has not found anything matching the requested address (URI) ( not found ).");
}
TReponseHttp& TReponseHttp::MethodNotAllowed() {
  return DefinirStatut(405, u"Method Not Allowed", TypeCorps::Page,
                       u"This code is given with the Allow header and indicates that the method used by the client "
                       u"is not supported for this URI.");
}
TReponseHttp& TReponseHttp::NotAcceptable() {
  return DefinirStatut(406, u"Not Acceptable", TypeCorps::Page,
                       u"The URI specified by the client exists, but not in a format preferred by the client.");
}
TReponseHttp& TReponseHttp::ProxyAuthenticationRequired() {
  return DefinirStatut(407, u"Proxy Authentication Required", TypeCorps::Page,
                       u"The proxy server needs to authorize the request before forwarding it.");
}
TReponseHttp& TReponseHttp::Conflict() {
  return DefinirStatut(409, u"Conflict", TypeCorps::Page,
                       u"This code indicates that the request conflicts with another request or with the server's "
                       u"configuration.");
}
TReponseHttp& TReponseHttp::LengthRequired() {
  return DefinirStatut(411, u"Length Required", TypeCorps::Page,
                       u"The server will not accept the request without a Content-Length header supplied in the "
                       u"request.");
}
TReponseHttp& TReponseHttp::PreconditionFailed() {
  return DefinirStatut(412, u"Precondition Failed", TypeCorps::Page,
                       u"The condition specified by one or more If... headers in the request evaluated to false.");
}
TReponseHttp& TReponseHttp::RequestEntityTooLarge() {
  return DefinirStatut(413, u"Request Entity Too Large", TypeCorps::Page,
                       u"The server will not process the request because its entity body is too large.");
}
TReponseHttp& TReponseHttp::RequestUriTooLong() {
  return DefinirStatut(414, u"Request-URI Too Long", TypeCorps::Page,
                       u"The server will not process the request because its request URI is too large.");
}
TReponseHttp& TReponseHttp::UnsupportedMediaType() {
  return DefinirStatut(415, u"Unsupported Media Type", TypeCorps::Page,
                       u"The server will not process the request because its entity body is in an unsupported "
                       u"format.");
}
TReponseHttp& TReponseHttp::RequestedRangeUnsatisfiable() {
  return DefinirStatut(416, u"Requested range unsatifiable", TypeCorps::Page,
                       u"The server will not process the request because the requested range is invalid.");
}
TReponseHttp& TReponseHttp::ExpectationFailed() {
  return DefinirStatut(417, u"Expectation failed", TypeCorps::Page,
                       u"The behavior expected for the server is not supported.");
}
// AMessage is joined to the end of the fixed explanation. The joined string is a temporary that
// lives until DefinirStatut has returned, which is long enough because Corps holds a page of its
// own. An empty message leaves just the line break.
TReponseHttp& TReponseHttp::InternalServerError(const String& AMessage) {
  return DefinirStatut(500, u"Internal Server Error", TypeCorps::Page,
                       u"The HTTP server encountered an unexpected condition which prevented it from fulfilling the "
                       u"request.<BR>" + AMessage);
}
TReponseHttp& TReponseHttp::NotImplemented() {
  return DefinirStatut(501, u"Not Implemented", TypeCorps::Page,
                       u"The HTTP server does not support the functionality required to fulfill the request.");
}
TReponseHttp& TReponseHttp::ServiceUnavailable() {
  return DefinirStatut(503, u"Service Unavailable", TypeCorps::Page,
                       u"The HTTP server is currently unable to handle the request due to a temporary overloading or "
                       u"maintenance of the server.");
}
// Like the other error statuses it leaves Connexion as it was, so a handler that wants the
// connection closed sets that itself.
TReponseHttp& TReponseHttp::HttpVersionNotSupported() {
  return DefinirStatut(505, u"HTTP Version not supported", TypeCorps::Page,
                       u"The server will not support the HTTP protocol version used in the request.");
}
// clang-format on

}  // namespace qv
