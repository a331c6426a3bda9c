// What a request carries for its handler: content type, multipart boundary, named parameters
// (query, URL-encoded body, multipart parts) and uploaded parts. Nothing here raises for a
// missing or malformed parameter: the value, the stream and the file name are then empty.
#include <algorithm>
#include <cctype>

#include "core/base/PagesDeCode.h"
#include "core/base/Unicode.h"
#include "http/OutilsHttp.h"
#include "http/ServeurHttp.h"

namespace qv {

namespace {

int ChiffreHexa(char16_t C) {
  if (C >= u'0' && C <= u'9') return C - u'0';
  if (C >= u'a' && C <= u'f') return 10 + (C - u'a');
  if (C >= u'A' && C <= u'F') return 10 + (C - u'A');
  return -1;
}

// The value of ANom among "name=value" pairs separated by "&" (names compared without regard
// to case on their whole length), still encoded; false when absent.
bool ValeurEncodee(StringView APaires, StringView ANom, StringView& AValeur) {
  size_t Debut = 0;
  while (Debut <= APaires.size()) {
    const size_t Et = APaires.find(u'&', Debut);
    const StringView Paire = APaires.substr(Debut, Et == StringView::npos ? StringView::npos : Et - Debut);
    const size_t Egal = Paire.find(u'=');
    if (Egal != StringView::npos && EgauxSansCasseAscii(Paire.substr(0, Egal), ANom)) {
      AValeur = Paire.substr(Egal + 1);
      return true;
    }
    if (Et == StringView::npos) break;
    Debut = Et + 1;
  }
  return false;
}

// A body's own decoding: "+" a blank and "%XX" the character of code XX, nothing further.
String DecoderCaracteres(StringView AValeur) {
  String R;
  for (size_t I = 0; I < AValeur.size(); ++I) {
    if (AValeur[I] == u'+') {
      R += u' ';
    } else if (AValeur[I] == u'%' && I + 2 < AValeur.size() && ChiffreHexa(AValeur[I + 1]) >= 0 &&
               ChiffreHexa(AValeur[I + 2]) >= 0) {
      R += static_cast<char16_t>(ChiffreHexa(AValeur[I + 1]) * 16 + ChiffreHexa(AValeur[I + 2]));
      I += 2;
    } else {
      R += AValeur[I];
    }
  }
  return R;
}

// Pairs of hexadecimal digits as bytes read as UTF-8 (a character that is not a digit counts as
// 0, an odd last character is ignored).
String DecoderHexa(StringView AValeur) {
  std::string Octets;
  for (size_t I = 0; I + 1 < AValeur.size(); I += 2)
    Octets += static_cast<char>(std::max(ChiffreHexa(AValeur[I]), 0) * 16 + std::max(ChiffreHexa(AValeur[I + 1]), 0));
  return Utf8VersString(Octets);
}

std::string_view Octets(const TBytes& AOctets) {
  return std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size());
}

bool CommenceSansCasse(std::string_view ATexte, std::string_view APrefixe) {
  if (ATexte.size() < APrefixe.size()) return false;
  for (size_t I = 0; I < APrefixe.size(); ++I)
    if (std::tolower(static_cast<unsigned char>(ATexte[I])) != std::tolower(static_cast<unsigned char>(APrefixe[I])))
      return false;
  return true;
}

size_t TrouverSansCasse(std::string_view ATexte, std::string_view AMotif) {
  for (size_t I = 0; I + AMotif.size() <= ATexte.size(); ++I)
    if (CommenceSansCasse(ATexte.substr(I), AMotif)) return I;
  return std::string_view::npos;
}

// The content and file name of the part whose Content-Disposition name begins with ANom
// (compared on the length of ANom, without regard to case); false when none.
bool TrouverPartie(std::string_view ACorps, const std::string& AFrontiere, const std::string& ANom,
                   std::string_view& AContenu, std::string& ANomFichier) {
  const std::string Ouverture = "--" + AFrontiere + "\r\n";
  const std::string Fermeture = "\r\n--" + AFrontiere;
  size_t Position = ACorps.find(Ouverture);
  while (Position != std::string_view::npos) {
    size_t Ligne = Position + Ouverture.size();
    bool Choisie = false;
    std::string NomFichier;
    for (;;) {
      const size_t Fin = ACorps.find("\r\n", Ligne);
      if (Fin == std::string_view::npos) return false;
      const std::string_view Texte = ACorps.substr(Ligne, Fin - Ligne);
      Ligne = Fin + 2;
      if (Texte.empty()) break;
      if (!CommenceSansCasse(Texte, "Content-Disposition:")) continue;
      const size_t AttributNom = Texte.find(" name=\"");
      if (AttributNom != std::string_view::npos && CommenceSansCasse(Texte.substr(AttributNom + 7), ANom)) {
        Choisie = true;
        const size_t AttributFichier = Texte.find(" filename=\"");
        if (AttributFichier != std::string_view::npos) {
          const size_t Debut = AttributFichier + 11;
          const size_t Guillemet = Texte.find('"', Debut);
          NomFichier = std::string(Texte.substr(Debut, Guillemet == std::string_view::npos ? std::string_view::npos : Guillemet - Debut));
        }
      }
    }
    if (Choisie) {
      const size_t Fin = ACorps.find(Fermeture, Ligne);
      AContenu = Fin == std::string_view::npos ? std::string_view() : ACorps.substr(Ligne, Fin - Ligne);
      ANomFichier = std::move(NomFichier);
      return true;
    }
    Position = ACorps.find(Ouverture, Ligne);
  }
  return false;
}

}  // namespace

String TQvConnexionHttp::TypeContenu() const { return ContentType.substr(0, ContentType.find(u';')); }

String TQvConnexionHttp::Frontiere() const {
  const size_t P = TrouverSansCasse(StringVersUtf8(ContentType), "boundary=");
  if (P == std::string_view::npos) return {};
  return Utf8VersString(StringVersUtf8(ContentType).substr(P + 9));
}

void TQvConnexionHttp::GetParametre(StringView ANom, Boolean AHexa, String& AValeur) const {
  AValeur.clear();
  StringView Encodee;
  if (ValeurEncodee(Parametres, ANom, Encodee)) {
    AValeur = AHexa ? DecoderHexa(DecoderUrl(Encodee)) : DecoderUrl(Encodee);
    return;
  }
  if (Methode != u"POST") return;
  if (TypeContenu() != u"multipart/form-data") {
    const String Corps = Utf8VersString(Octets(DonneesRecues));
    if (ValeurEncodee(Corps, ANom, Encodee)) AValeur = AHexa ? DecoderHexa(DecoderCaracteres(Encodee)) : DecoderCaracteres(Encodee);
    return;
  }
  std::string_view Contenu;
  std::string NomFichier;
  if (TrouverPartie(Octets(DonneesRecues), StringVersAnsi(Frontiere()), StringVersAnsi(ANom), Contenu, NomFichier))
    AValeur = Utf8VersString(Contenu);
}

std::unique_ptr<TFluxSerialisable> TQvConnexionHttp::FluxFichierPoste(StringView ANom, String& ANomFichier) const {
  auto Flux = std::make_unique<TFluxSerialisable>();
  ANomFichier.clear();
  if (Methode != u"POST" || TypeContenu() != u"multipart/form-data") return Flux;
  std::string_view Contenu;
  std::string NomFichier;
  if (TrouverPartie(Octets(DonneesRecues), StringVersAnsi(Frontiere()), StringVersAnsi(ANom), Contenu, NomFichier)) {
    Flux->Write(Contenu.data(), static_cast<Int64>(Contenu.size()));
    Flux->SetPosition(0);
    ANomFichier = Utf8VersString(NomFichier);
  }
  return Flux;
}

}  // namespace qv
