/*
 * Keeps two indexes over one set of translations: a map by lower-cased key that owns the objects,
 * and a map by (identifier, module) that only points to them. Creating or re-tying a translation
 * checks the pair before writing, so a refused pair leaves both maps as they were. No method
 * removes a translation, so the pointers handed out by the searches stay valid as long as the
 * table lives.
 */
#include "core/config/TableTraductions.h"

#include "core/base/Collation.h"
#include "core/base/Exception.h"

namespace qv {

void TTableTraductions::VerifierPaireLibre(const TTraduction* AArticle, const String& ACle, Integer AIdRessource,
                                           Cardinal AModule) const {
  // The pair (0, 0) means "not tied": it is never indexed, so many translations may have it.
  if (!EstLiee(AIdRessource, AModule)) return;
  const auto Trouvee = FDictParIdRessource.find({AIdRessource, AModule});
  // AArticle is the one translation allowed to hold the pair: null on creation, so that every
  // holder is refused, and the translation itself on a change, so that its current pair is
  // accepted.
  if (Trouvee != FDictParIdRessource.end() && Trouvee->second != AArticle)
    throw EDuplicateKey(Texte(STraductionIdentifiantDouble, {ACle, AIdRessource, AModule}));
}

bool TTableTraductions::CreerTraduction(const String& ACle, Integer AIdRessource, Cardinal AModule,
                                        const String& AValeur) {
  String Cle = MinusculesFr(ACle);
  if (FDictParCle.contains(Cle)) return false;
  VerifierPaireLibre(nullptr, ACle, AIdRessource, AModule);
  auto Article = std::make_unique<TTraduction>();
  Article->FCle = ACle;
  Article->FIdRessource = AIdRessource;
  Article->FModule = AModule;
  Article->FValeur = AValeur;
  // Taken before the move below empties Article; the object itself does not move, so the second
  // map can point to it.
  TTraduction* P = Article.get();
  FDictParCle.emplace(std::move(Cle), std::move(Article));
  if (EstLiee(AIdRessource, AModule)) FDictParIdRessource.emplace(TypeCleParIdRessourceEtModule{AIdRessource, AModule}, P);
  return true;
}

void TTableTraductions::ModifierTraduction(TTraduction& AArticleTraduction, Integer AIdRessource, Cardinal AModule) {
  VerifierPaireLibre(&AArticleTraduction, AArticleTraduction.FCle, AIdRessource, AModule);
  // The old pair must leave the index while the fields still hold it.
  if (EstLiee(AArticleTraduction.FIdRessource, AArticleTraduction.FModule))
    FDictParIdRessource.erase({AArticleTraduction.FIdRessource, AArticleTraduction.FModule});
  AArticleTraduction.FIdRessource = AIdRessource;
  AArticleTraduction.FModule = AModule;
  if (EstLiee(AIdRessource, AModule)) FDictParIdRessource[{AIdRessource, AModule}] = &AArticleTraduction;
}

TTraduction* TTableTraductions::ChercherTraduction(StringView ACle) const {
  const auto Trouvee = FDictParCle.find(MinusculesFr(ACle));
  return Trouvee == FDictParCle.end() ? nullptr : Trouvee->second.get();
}

TTraduction* TTableTraductions::ChercherTraduction(Integer AIdRessource, Cardinal AModule) const {
  const auto Trouvee = FDictParIdRessource.find({AIdRessource, AModule});
  return Trouvee == FDictParIdRessource.end() ? nullptr : Trouvee->second;
}

void TTableTraductions::PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation) {
  if (!APersonnalisation) return;
  for (auto& [Cle, Article] : FDictParCle) APersonnalisation->PersonnaliserTraduction(Article->FValeur);
}

}  // namespace qv
