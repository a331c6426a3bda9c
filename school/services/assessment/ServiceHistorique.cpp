// The history records' operations written by hand: the father's ident, the student, class and
// teacher of a record each in the table its genre chooses, the whole record, the deletion of a
// father with its children, and the array deletion with its purge: after every deletion that
// returns (the empty one too), the history teachers, students and classes that nothing names
// any more are deleted through their services, each journalled by table and ident.
#include "school/services/assessment/ServiceHistorique.h"

#include "core/config/JournalEvenements.h"
#include "core/base/Chaines.h"
#include "school/services/teaching/ServiceClasseHistorique.interface.h"
#include "school/services/assessment/ServiceEleveHistorique.interface.h"
#include "school/services/people/ServiceProfesseurHistorique.interface.h"
#include "school/services/core/NumerosParGenre.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "services/ServiceDeListe.h"

namespace qv {

namespace {

// The number checked in the table its genre chooses (0 accepted when AZeroAutorise), then the
// record's genre and number set.
template <class E>
void ModifierParGenre(TBaseXi* ABase, TXiHistorique* ATable, Cardinal ANumeroHistorique, E TypeHistorique::*AChampGenre,
                      E AGenre, Cardinal TypeHistorique::*AChampNumero, Cardinal ANumero, bool AZeroAutorise) {
  // A genre without a table (or out of its enumeration) finds none: refused.
  TBaseXiVlt* Base = dynamic_cast<TBaseXiVlt*>(ABase);
  TXi_::VerifierArticle(Base ? Base->TableDuGenre(AGenre) : nullptr, ANumero, AZeroAutorise);
  ModifierArticleExistant(ATable, ANumeroHistorique, [&](TypeHistorique& H) {
    H.*AChampGenre = AGenre;
    H.*AChampNumero = ANumero;
  });
}

}  // namespace

TServiceHistorique::TServiceHistorique(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceHistorique)) {
  DeclarerNumerosParGenre<TypeGenreClasseHistorique>(AListeProxies, IServiceHistorique::IID, ABase,
                                                     {{u"ModifierNumeroClasse", u"ANumeroClasse"}},
                                                     u"AGenreClasseHistorique");
  DeclarerNumerosParGenre<TypeGenreEleveHistorique>(AListeProxies, IServiceHistorique::IID, ABase,
                                                    {{u"ModifierNumeroEleve", u"ANumeroEleve"}}, u"AGenreEleveHistorique");
  DeclarerNumerosParGenre<TypeGenreProfesseurHistorique>(AListeProxies, IServiceHistorique::IID, ABase,
                                                         {{u"ModifierNumeroProfesseur", u"ANumeroProfesseur"}},
                                                         u"AGenreProfesseurHistorique");
}

void TServiceHistorique::Modifier(Cardinal ANumeroHistorique, const TypeHistorique& AHistorique) {
  ModifierSurModeleGardantIdent(FTable, ANumeroHistorique, AHistorique);
}

// The father must exist (an ident of 0 or of no record refused); a record naming itself is a
// father.
void TServiceHistorique::ModifierIdentPere(Cardinal ANumeroHistorique, Cardinal AIdentPere) {
  TypeHistorique H;
  FTable->LireArticleExistant(ANumeroHistorique, H);
  TXi_::VerifierArticle(FTable, AIdentPere == 0 ? 0 : FTable->NumeroDeIdent(AIdentPere), false);
  H.IdentHistoriquePere = AIdentPere;
  H.EstPere = AIdentPere == H.Ident;
  FTable->Modifier(ANumeroHistorique, H);
}

void TServiceHistorique::ModifierNumeroClasse(Cardinal ANumeroHistorique, TypeGenreClasseHistorique AGenreClasseHistorique,
                                              Cardinal ANumeroClasse) {
  ModifierParGenre(BaseXi(), FTable, ANumeroHistorique, &TypeHistorique::GenreClasseHistorique, AGenreClasseHistorique,
                   &TypeHistorique::NumeroClasse, ANumeroClasse, true);
}

// The student is required: 0 is refused whatever the genre.
void TServiceHistorique::ModifierNumeroEleve(Cardinal ANumeroHistorique, TypeGenreEleveHistorique AGenreEleveHistorique,
                                             Cardinal ANumeroEleve) {
  ModifierParGenre(BaseXi(), FTable, ANumeroHistorique, &TypeHistorique::GenreEleveHistorique, AGenreEleveHistorique,
                   &TypeHistorique::NumeroEleve, ANumeroEleve, false);
}

void TServiceHistorique::ModifierNumeroProfesseur(Cardinal ANumeroHistorique,
                                                  TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
                                                  Cardinal ANumeroProfesseur) {
  ModifierParGenre(BaseXi(), FTable, ANumeroHistorique, &TypeHistorique::GenreProfesseurHistorique,
                   AGenreProfesseurHistorique, &TypeHistorique::NumeroProfesseur, ANumeroProfesseur, true);
}

// A father goes with its children (which are no fathers), all in one level.
void TServiceHistorique::Supprimer(Cardinal ANumeroHistorique) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroHistorique, false, [&] {
    TypeHistorique H;
    FTable->LireArticleExistant(ANumeroHistorique, H);
    if (!H.EstPere) return;
    for (const Cardinal Fils : FTable->GetListeHistoriquesFils(ANumeroHistorique)) Supprimer(Fils);
  });
}

TRef<IResultat> TServiceHistorique::SupprimerTableau(const TCardinalDynArray& ATableauHistoriques,
                                                     TypeOptionOperationTableau AOption) {
  TRef<IResultat> Resultat = SupprimerTableauArticles(this, FTable, ATableauHistoriques, AOption,
                                                      [&](Cardinal N) { Supprimer(N); });
  PurgerHistoriquesNonReferences(BaseXi(), ListeProxies());
  return Resultat;
}

namespace {

// The articles of T that no article names, in number order, with their idents.
template <class T>
std::vector<std::pair<Cardinal, Cardinal>> NonReferences(TBaseXi* ABase) {
  const T& Table = *TableDeBase<T>(ABase);
  std::vector<std::pair<Cardinal, Cardinal>> R;
  for (const Cardinal N : Table.ListeNumeros())
    if (!Table.EstReference(N)) R.emplace_back(N, Table.Lire(N).Ident);
  return R;
}

// AListe deleted by the table's service under OOT_ContinuerSiErreur (its result not used); each
// article gone journalled by table and ident.
template <class T, class I>
void Purger(TBaseXi* ABase, const TListeProxiesServicesInvocables* AServices, const char16_t* ANomTable) {
  const std::vector<std::pair<Cardinal, Cardinal>> Liste = NonReferences<T>(ABase);
  if (Liste.empty()) return;
  TCardinalDynArray Numeros;
  for (const auto& [N, Ident] : Liste) Numeros.push_back(N);
  ServiceRecense<I>(AServices)->SupprimerTableau(Numeros, OOT_ContinuerSiErreur);
  const T& Table = *TableDeBase<T>(ABase);
  for (const auto& [N, Ident] : Liste)
    if (Table.NumeroDeIdent(Ident) == 0)
      AjouterEvenementSiPublie(u"Base", u"Information", u"Supprimé à la purge de l'historique : " + String(ANomTable),
                               u"ident " + IntToStr(Ident), 1);
}

}  // namespace

void PurgerHistoriquesNonReferences(TBaseXi* ABase, const TListeProxiesServicesInvocables* AServices) {
  Purger<TXiProfesseurHistorique, IServiceProfesseurHistorique>(ABase, AServices, u"TXiProfesseurHistorique");
  Purger<TXiEleveHistorique, IServiceEleveHistorique>(ABase, AServices, u"TXiEleveHistorique");
  Purger<TXiClasseHistorique, IServiceClasseHistorique>(ABase, AServices, u"TXiClasseHistorique");
}

QV_SERVICE_LOCAL(TServiceHistorique)

}  // namespace qv
