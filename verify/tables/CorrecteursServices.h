// Reference correctors that mend an article through its table's service, each reporting
// "Modification article effectuée", or "Modification article impossible" when the service
// raises, in the standard form "%s (Table %s ArticleNumero %d)":
//
//   Propre(u"NumeroAuthentifiant", &CreerCorrecteur<TCorrecteurAuthentifiantInitial<IServicePersonnel,
//                                                       &GetServicePersonnel>>),
//   Propre(u"NumeroContraintes", &CreerCorrecteur<TCorrecteurContraintesInitiales<IServiceClasse,
//                                                     &GetServiceClasse>>),
#pragma once

#include "core/base/Format.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "verify/tables/VerificateurTableDor.h"

namespace qv {

// The corrector's report for the article.
inline TRef<IErreur> RapportCorrecteurService(bool AFait, TXiClientServeur_* AXi, Cardinal ANumero) {
  return NouvelleErreur(Format(u"%s (Table %s ArticleNumero %d)",
                               {AFait ? u"Modification article effectuée" : u"Modification article impossible",
                                AXi->ClasseObjet().NomClasse(), ANumero}));
}

// A new initial login of the field's kind (NumeroAuthentifiant: the base's own, ENT, Dastrel)
// through the person's service; any other field is left as it is, without report.
template <class I, TGetterService<I> G>
class TCorrecteurAuthentifiantInitial : public TCorrecteurArticle {
 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) override {
    AErreur = nullptr;
    const String Champ = GetChamp() ? GetChamp()->FNomChamp : String();
    TypeGenreAuthentifiant Genre;
    if (Champ == u"NumeroAuthentifiant") Genre = GAut_Dorvan;
    else if (Champ == u"NumeroAuthentifiantENT") Genre = GAut_ENT;
    else if (Champ == u"NumeroAuthentifiantDastrel") Genre = GAut_Dastrel;
    else return;
    AErreur = RapportCorrecteurService(
        AppelGarde(G, [&](I& S) { S.AffecterAuthentifiantInitialDeGenre(ANumeroArticle, Genre); }), FXi, ANumeroArticle);
  }
};

// The article's initial constraints through its service.
template <class I, TGetterService<I> G>
class TCorrecteurContraintesInitiales : public TCorrecteurArticle {
 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) override {
    AErreur = RapportCorrecteurService(AppelGarde(G, [&](I& S) { S.AffecterContraintesInitiales(ANumeroArticle); }), FXi,
                                       ANumeroArticle);
  }
};

}  // namespace qv
