/*
 * Parses an Accept-Encoding header into entries kept in descending weight, so that a reader can
 * walk the list from the front and take the first coding that suits it. Lire splits the text and
 * hands each entry to Inserer, which alone decides its position.
 */
#include "http/FormatCompressionHttp.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "http/OutilsHttp.h"

namespace qv {

TListeFormatsCompressionHttp TListeFormatsCompressionHttp::Lire(StringView AAcceptEncoding) {
  TListeFormatsCompressionHttp Liste;
  double PlusPetitPoids = 1;
  bool AvecIdentite = false;
  size_t Debut = 0;
  // The bound includes size() so that an empty header or a trailing comma gives a last empty
  // entry, skipped below; after the last entry Debut is size() + 1, which ends the loop.
  while (Debut <= AAcceptEncoding.size()) {
    const size_t Virgule = AAcceptEncoding.find(u',', Debut);
    const StringView Entree = Trim(AAcceptEncoding.substr(Debut, Virgule == StringView::npos ? StringView::npos : Virgule - Debut));
    Debut = Virgule == StringView::npos ? AAcceptEncoding.size() + 1 : Virgule + 1;
    if (Entree.empty()) continue;
    const size_t PointVirgule = Entree.find(u';');
    TFormatCompressionHttp Format{String(Trim(Entree.substr(0, PointVirgule))), 1};
    for (size_t P = PointVirgule; P != StringView::npos;) {
      const size_t Suivant = Entree.find(u';', P + 1);
      const StringView Parametre = Trim(Entree.substr(P + 1, Suivant == StringView::npos ? StringView::npos : Suivant - P - 1));
      const size_t Egal = Parametre.find(u'=');
      if (Egal != StringView::npos && EgauxSansCasseAscii(Trim(Parametre.substr(0, Egal)), u"q")) {
        double Poids;
        Format.FPoids = EssayerReelDecimal(Trim(Parametre.substr(Egal + 1)), u'.', Poids) ? Poids : 1;
      }
      P = Suivant;
    }
    if (Format.FPoids > 0 && Format.FPoids < PlusPetitPoids) PlusPetitPoids = Format.FPoids;
    if (EgauxSansCasseAscii(Format.FNom, u"identity") || Format.FNom == u"*") AvecIdentite = true;
    Liste.Inserer(std::move(Format));
  }
  // With "gzip;q=0.5, br" the list becomes br 1, gzip 0.5, identity 0.25; with "gzip;q=0" it is
  // identity 0.5, gzip 0. An explicit "identity;q=0" counts as present, so the refusal stands.
  if (!AvecIdentite) Liste.Inserer({u"identity", PlusPetitPoids / 2});
  return Liste;
}

Boolean TListeFormatsCompressionHttp::Contient(StringView ANomFormat) const {
  for (const auto& F : FFormats)
    if (EgauxSansCasseAscii(F.FNom, ANomFormat)) return true;
  return false;
}

void TListeFormatsCompressionHttp::Inserer(TFormatCompressionHttp AFormat) {
  auto Position = std::find_if(FFormats.begin(), FFormats.end(),
                               [&](const TFormatCompressionHttp& F) { return F.FPoids < AFormat.FPoids; });
  FFormats.insert(Position, std::move(AFormat));
}

}  // namespace qv
