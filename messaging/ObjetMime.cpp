/*
 * Builds the text of a mail message from a tree of entities, each holding its header lines and
 * either a content or child sections that it owns. Writing walks the tree recursively and folds a
 * header before encoding it, line by line, so an encoded word never spans a fold. The boundary and
 * the content are written as they were set: a multipart needs its boundary before it is written,
 * and Base64 text is produced apart and handed over as content.
 */
#include "messaging/ObjetMime.h"

#include "core/base/Chaines.h"
#include "core/base/Flux.h"
#include "core/base/RoutinesTexte.h"
#include "core/base/Unicode.h"
#include "messaging/ClientSMTP.h"

namespace qv {

namespace {

bool EstBlanc(char16_t C) { return C == u' ' || C == u'\t'; }

struct TSegment {
  String Texte;
  bool AEncoder = false;
};

// The run's encoded form, without the encoded word's frame.
String FormeEncodee(StringView ATexte) {
  static constexpr std::u16string_view Permis = u"!*+-/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static constexpr char16_t Hexa[] = u"0123456789ABCDEF";
  String R;
  // The unsigned type keeps O >> 4 within 0 to 15 for bytes above 127: "é" is C3 A9 in UTF-8 and
  // gives "=C3=A9".
  for (const unsigned char O : StringVersUtf8(ATexte)) {
    if (Permis.find(static_cast<char16_t>(O)) != std::u16string_view::npos) {
      R += static_cast<char16_t>(O);
    } else {
      R += u'=';
      R += Hexa[O >> 4];
      R += Hexa[O & 15];
    }
  }
  return R;
}

// The header cut at every "; " whose ";" follows no blank; the lines after the first begin with a tab.
std::vector<String> Plier(const String& AEntete) {
  std::vector<String> Lignes;
  String Reste = AEntete;
  bool Premiere = true;
  for (;;) {
    size_t Coupure = String::npos;
    // Writing I + 1 < size, not I < size - 1, keeps the loop from running when the rest is empty.
    for (size_t I = 0; I + 1 < Reste.size(); ++I)
      if (Reste[I] == u';' && Reste[I + 1] == u' ' && (I == 0 || !EstBlanc(Reste[I - 1]))) {
        Coupure = I;
        break;
      }
    const String Ligne = Coupure == String::npos ? Reste : Reste.substr(0, Coupure + 1);
    Lignes.push_back(Premiere ? Ligne : u"\t" + Ligne);
    Premiere = false;
    if (Coupure == String::npos) break;
    // Skips the ";" kept on the line just stored and the blank that the tab replaces: "a; b; c"
    // gives "a;", tab "b;" and tab "c".
    Reste = Reste.substr(Coupure + 2);
  }
  return Lignes;
}

}  // namespace

String EncoderEnteteMime(StringView ALigne) {
  if (!ContientNonAscii(ALigne)) return String(ALigne);
  std::vector<TSegment> Segments;
  for (size_t I = 0; I < ALigne.size();) {
    const bool Blanc = EstBlanc(ALigne[I]);
    size_t J = I;
    while (J < ALigne.size() && EstBlanc(ALigne[J]) == Blanc) ++J;
    TSegment Segment{String(ALigne.substr(I, J - I))};
    Segment.AEncoder = ContientNonAscii(Segment.Texte);
    Segments.push_back(std::move(Segment));
    I = J;
  }
  // Two passes, because a run with a quote may stand before the encoded run that holds one.
  bool GuillemetEncode = false;
  for (const TSegment& S : Segments)
    if (S.AEncoder && S.Texte.find(u'"') != String::npos) GuillemetEncode = true;
  if (GuillemetEncode)
    for (TSegment& S : Segments)
      if (S.Texte.find(u'"') != String::npos) S.AEncoder = true;
  // The runs between two encoded runs join them when that costs less than 12 characters.
  size_t Precedent = String::npos;
  for (size_t I = 0; I < Segments.size(); ++I) {
    if (!Segments[I].AEncoder) continue;
    if (Precedent != String::npos && I > Precedent + 1) {
      // The runs between are ASCII, so their encoded form is never shorter and the subtraction
      // cannot wrap. Five blanks add 10 and are joined; six add 12 and are not.
      size_t Croissance = 0;
      for (size_t K = Precedent + 1; K < I; ++K)
        Croissance += FormeEncodee(Segments[K].Texte).size() - Segments[K].Texte.size();
      if (Croissance < 12)
        for (size_t K = Precedent + 1; K < I; ++K) Segments[K].AEncoder = true;
    }
    Precedent = I;
  }
  String R;
  for (size_t I = 0; I < Segments.size();) {
    if (!Segments[I].AEncoder) {
      R += Segments[I++].Texte;
      continue;
    }
    String Mot;
    while (I < Segments.size() && Segments[I].AEncoder) Mot += Segments[I++].Texte;
    R += u"=?utf-8?Q?" + FormeEncodee(Mot) + u"?=";
  }
  return R;
}

TObjetMime::TObjetMime(const String& ATypeMedia, const String& ACodage) {
  FEntetes.push_back(u"Content-Type: " + ATypeMedia);
  if (!ACodage.empty()) FEntetes.push_back(u"Content-Transfer-Encoding: " + ACodage);
}

TObjetMime::~TObjetMime() = default;

TObjetMime* TObjetMime::AjouterSection(const String& ATypeMedia, const String& ACodage) {
  FSections.push_back(std::make_unique<TObjetMime>(ATypeMedia, ACodage));
  return FSections.back().get();
}

String TObjetMime::EnChaine(const std::vector<String>& AEntetesSuplementaires, Boolean AConteneur) const {
  // The reduced entity's own headers are dropped; the caller's extra headers and the container
  // role pass to the section.
  if (FSections.size() == 1 && FReduireSiUneSeuleSection) return FSections[0]->EnChaine(AEntetesSuplementaires, AConteneur);
  std::vector<String> Entetes = FEntetes;
  Entetes.insert(Entetes.end(), AEntetesSuplementaires.begin(), AEntetesSuplementaires.end());
  if (AConteneur) Entetes.insert(Entetes.begin(), u"MIME-Version: 1.0");
  String R;
  for (const String& E : Entetes)
    for (const String& L : Plier(E)) R += EncoderEnteteMime(L) + CRLFSmtp;
  // A leaf's lines end in CR LF, whatever its text used.
  if (FSections.empty()) return R + CRLFSmtp + NormaliserFinsDeLigne(Trim(FContenu), SL_CRLF) + CRLFSmtp;
  if (AConteneur) R += CRLFSmtp + u"This is a multi-part message in MIME format." + CRLFSmtp;
  // Extra headers and "MIME-Version" belong to the outermost entity, so sections get neither.
  for (const auto& Section : FSections) R += CRLFSmtp + u"--" + FSeparateur + CRLFSmtp + Section->EnChaine({}, false);
  return R + CRLFSmtp + u"--" + FSeparateur + u"--" + CRLFSmtp;
}

String TObjetMime::EncoderEnBase64(TStream& AFlux) {
  AFlux.SetPosition(0);
  TBytes Octets;
  Byte Tampon[65536];
  // The whole stream is gathered before encoding: 65536 is not a multiple of 3, so encoding block
  // by block would put padding inside the text.
  for (Int64 N; (N = AFlux.Read(Tampon, sizeof Tampon)) > 0;) Octets.insert(Octets.end(), Tampon, Tampon + N);
  return EncoderBase64(Octets.data(), Octets.size(), true);
}

}  // namespace qv
