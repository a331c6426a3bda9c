// TReponseHttp: the response a request handler fills (status, body as text or bytes, content
// type, caching and connection headers) and that the server (ServeurHttp.h) codes and sends.
//
// Setting a status (every status operation below) sets the code and reason phrase, drops the
// body bytes, and, for a status with an explanation, makes the text body the fixed page
//   <HTML><HEAD><TITLE>phrase</TITLE></HEAD><BODY><H1>phrase</H1>explanation<P></BODY></HTML>
// It empties the charset (the server sets "UTF-8" again when it sends a text body) and leaves
// the type, caching and connection fields as they are. 100, 101, 204 and 304 empty the text
// body; the other statuses without explanation keep it.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/base/Interface.h"
#include "core/base/Types.h"
#include "http/I_CompresseurHttp.h"

namespace qv {

// A body that does not change, which many answers send (a published file of the program's
// embedded files): its bytes and each coding of them, made by a compressor at the first answer
// that asks for it and shared by the answers after it. Main thread only.
class TCorpsHttpPartage {
 public:
  explicit TCorpsHttpPartage(TBytes AOctets) : FOctets(std::make_shared<const TBytes>(std::move(AOctets))) {}
  const std::shared_ptr<const TBytes>& Octets() const { return FOctets; }
  // The bytes as ACompresseur codes them (the compressor is kept while the coding is).
  std::shared_ptr<const TBytes> Code(ICompresseurHttp& ACompresseur) const;

 private:
  std::shared_ptr<const TBytes> FOctets;
  mutable std::vector<std::pair<TRef<ICompresseurHttp>, std::shared_ptr<const TBytes>>> FCodes;
};

class TReponseHttp {
 public:
  // Connection "Keep-Alive" or "Close"; 200 "OK", "text/html", "UTF-8", not cachable.
  explicit TReponseHttp(Boolean AKeepAlive);

  void StreamCompresse(Boolean ACompresse, const String& ANomFormat);
  Boolean Compresse() const { return FCompresse; }
  const String& FormatCompression() const { return FFormatCompression; }

  // Caching.
  TReponseHttp& NonCachable();
  // Also a Date of now and an Expires of 1 January 2001 11:11:11.011.
  TReponseHttp& NonCachableEtendu();
  TReponseHttp& Cachable();
  TReponseHttp& Cachable(TDateTime ADateExpiration);

  // Statuses.
  TReponseHttp& Continue();
  TReponseHttp& SwitchingProtocols();
  TReponseHttp& Ok();
  TReponseHttp& Created();
  TReponseHttp& Accepted();
  TReponseHttp& NonAuthoritative();
  TReponseHttp& NoContent();
  TReponseHttp& ResetContent();
  TReponseHttp& PartialContent();
  TReponseHttp& MultipleChoices();
  TReponseHttp& MovedPermanently();
  TReponseHttp& MovedTemporarily();
  TReponseHttp& SeeOther();
  TReponseHttp& NotModified();
  TReponseHttp& UseProxy();
  TReponseHttp& SwitchProxy();
  TReponseHttp& TemporaryRedirect();
  TReponseHttp& BadRequest();
  TReponseHttp& Unauthorized(const String& AMethode);
  TReponseHttp& Forbidden();
  TReponseHttp& NotFound();
  TReponseHttp& MethodNotAllowed();
  TReponseHttp& NotAcceptable();
  TReponseHttp& ProxyAuthenticationRequired();
  TReponseHttp& Conflict();
  TReponseHttp& LengthRequired();
  TReponseHttp& PreconditionFailed();
  TReponseHttp& RequestEntityTooLarge();
  TReponseHttp& RequestUriTooLong();
  TReponseHttp& UnsupportedMediaType();
  TReponseHttp& RequestedRangeUnsatisfiable();
  TReponseHttp& ExpectationFailed();
  TReponseHttp& InternalServerError(const String& AMessage);
  TReponseHttp& NotImplemented();
  TReponseHttp& ServiceUnavailable();
  TReponseHttp& HttpVersionNotSupported();

  Cardinal Statut = 200;
  String Description;
  String Location;
  String Corps;
  // When present, sent instead of Corps.
  std::optional<TBytes> CorpsStream;
  // When present, sent instead of CorpsStream and Corps, its coding made once (see above).
  std::shared_ptr<const TCorpsHttpPartage> CorpsPartage;
  // The bytes to send, after coding (set by the server): CorpsPartageAEnvoyer for a shared
  // body, CorpsStreamAEnvoyer for the others.
  std::optional<TBytes> CorpsStreamAEnvoyer;
  std::shared_ptr<const TBytes> CorpsPartageAEnvoyer;
  String TypeMime;
  String Charset;
  String Boundary;
  String Pragma;
  String CacheControl;
  String Connexion;
  String ConnexionProxy;
  String Authentification;
  // 0: header absent.
  TDateTime LastModified = 0;
  TDateTime Date = 0;
  TDateTime Expires = 0;

 private:
  enum class TypeCorps { Garde, Vide, Page };
  TReponseHttp& DefinirStatut(Cardinal AStatut, const char16_t* ADescription, TypeCorps ACorps,
                              StringView AExplication = {});

  Boolean FCompresse = false;
  String FFormatCompression;
};

}  // namespace qv
