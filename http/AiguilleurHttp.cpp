#include "http/AiguilleurHttp.h"

#include "core/base/Collation.h"
#include "http/OutilsHttp.h"

namespace qv {

String TLienUrlTraitementRequeteHttp::TransformerUrl(StringView AUrl) {
  String U(AUrl);
  for (auto& C : U)
    if (C == u'\\') C = u'/';
  U = MinusculesFr(U);
  if (U.empty() || U[0] != u'/') U.insert(U.begin(), u'/');
  return U;
}

std::unique_ptr<TTraitementRequeteHttp> TAiguilleurHttp::DefinirTraitementParDefaut(
    TypeGenreRequeteHttp AGenre, std::unique_ptr<TTraitementRequeteHttp> ATraitement) {
  return std::exchange(FTraitementsParDefaut[AGenre], std::move(ATraitement));
}

Boolean TAiguilleurHttp::Indice(TypeGenreRequeteHttp AGenre, StringView AUrl, Integer& AIndice) const {
  const String U = TLienUrlTraitementRequeteHttp::TransformerUrl(AUrl);
  const auto& Liste = FLiensUrl[AGenre];
  Integer Bas = -1;
  Integer Haut = static_cast<Integer>(Liste.size());
  AIndice = Bas + (Haut - Bas) / 2;
  while (Bas < Haut - 1) {
    const Integer C = ComparerTextes(U, Liste[static_cast<size_t>(AIndice)]->Url(), STX_SansCasse);
    if (C == 0) return true;
    if (C < 0) Haut = AIndice;
    else Bas = AIndice;
    AIndice = Bas + (Haut - Bas) / 2;
  }
  return false;
}

void TAiguilleurHttp::AjouterAiguillage(std::unique_ptr<TAiguillageTraitementRequeteHttp> AAiguillage) {
  const TypeGenreRequeteHttp G = AAiguillage->GenreRequete();
  if (auto* Lien = dynamic_cast<TLienUrlTraitementRequeteHttp*>(AAiguillage.get())) {
    Integer I;
    if (Indice(G, Lien->Url(), I)) return;
    AAiguillage.release();
    FLiensUrl[G].insert(FLiensUrl[G].begin() + (I + 1), std::unique_ptr<TLienUrlTraitementRequeteHttp>(Lien));
  } else if (auto* Filtre = dynamic_cast<TFiltreTraitementRequeteHttp*>(AAiguillage.get())) {
    AAiguillage.release();
    FFiltres[G].emplace_back(Filtre);
  }
}

void TAiguilleurHttp::AjouterLien(TypeGenreRequeteHttp AGenre, StringView AUrl,
                                  std::unique_ptr<TTraitementRequeteHttp> ATraitement) {
  AjouterAiguillage(std::make_unique<TLienUrlTraitementRequeteHttp>(AGenre, AUrl, std::move(ATraitement)));
}

void TAiguilleurHttp::AjouterFiltre(std::unique_ptr<TFiltreTraitementRequeteHttp> AFiltre,
                                    std::unique_ptr<TTraitementRequeteHttp> ATraitement) {
  AFiltre->SetTraitementRequeteHttp(std::move(ATraitement));
  AjouterAiguillage(std::move(AFiltre));
}

Boolean TAiguilleurHttp::TrouverTraitement(TypeGenreRequeteHttp AGenre, StringView AUrl,
                                           TTraitementRequeteHttp*& ATraitement) const {
  Integer I;
  if (Indice(AGenre, DecoderUrl(AUrl), I)) {
    ATraitement = FLiensUrl[AGenre][static_cast<size_t>(I)]->TraitementRequeteHttp();
    return true;
  }
  for (const auto& F : FFiltres[AGenre])
    if (F->EstConcernePar(AUrl)) {
      ATraitement = F->TraitementRequeteHttp();
      return true;
    }
  ATraitement = FTraitementsParDefaut[AGenre].get();
  return ATraitement != nullptr;
}

}  // namespace qv
