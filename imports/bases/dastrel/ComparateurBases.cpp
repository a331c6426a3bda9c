/*
 * Sets up the comparison of two whole bases: the field names left out, the field names shown, and
 * one comparator per pair of tables, all sharing one reference translator. Construire runs the
 * steps in order; each override of a declaration step calls its parent first, so a level adds its
 * lists to those above it. Tables are paired by position in TComparateurBases and by class in
 * TComparateurBasesImportDastrel. The two bases are held by plain pointers and are not freed here.
 */
#include "imports/bases/dastrel/ComparateurBases.h"

#include <algorithm>

#include "core/base/Format.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Service.h"

namespace qv {

void TDictionnaireChampsTables::SetListeChamps(const TClasse& AClasse, TTableauOuvert<String> AChamps) {
  // The key is the address of the class, so one list serves the whole chain of levels: a level
  // that lists a table its parent already lists raises while the comparator is being built.
  TypeEnsembleString L;
  L.AjouterTableau(AChamps);
  if (!FDictionnaire.emplace(&AClasse, std::move(L)).second)
    throw Exception(Format(u"Liste de champs de la table %s déjà déclarée", {AClasse.NomClasse()}));
}

void TDictionnaireChampsTables::SetChampsToutesTables(TTableauOuvert<String> AChamps) { FChampsToutesTables.Affecter(AChamps); }

TypeEnsembleString TDictionnaireChampsTables::GetChamps(const TClasse& AClasse) const {
  TypeEnsembleString R = FChampsToutesTables;
  const auto I = FDictionnaire.find(&AClasse);
  // For TXiDevoir under TComparateurBasesVLT, the excluded names are the four common ones plus
  // EstExtraitListe and EstExtraitPeriode, six in all.
  if (I != FDictionnaire.end()) R.Unir(I->second.VersTableau());
  return R;
}

TComparateurBases::~TComparateurBases() = default;

void TComparateurBases::Construire() {
  // The translator comes first because the table comparators take its raw pointer. The excluded
  // names must be declared before the comparators, since TComparateurBasesImportDastrel reads them
  // as it creates each one.
  FTranslateurReferences = std::make_unique<TTranslateurReference>(true);
  DeclarerChampsNonCompares();
  DeclarerChampsAAfficher();
  CreerComparateursTables();
}

void TComparateurBases::DeclarerChampsAAfficher() { FDictionnaireChampsAAfficher.SetChampsToutesTables({u"Ident"}); }

void TComparateurBases::DeclarerChampsNonCompares() {
  FDictionnaireChampsNonCompares.SetChampsToutesTables({u"Ident", u"EstExtrait", u"EstExtraite", u"Ordre"});
}

void TComparateurBases::CreerComparateursTables() {
  // With 12 source tables and 10 destination tables, positions 0 to 9 are paired and the last two
  // get no comparator. Paired tables must share their article type, or the comparator's
  // constructor raises.
  const Integer N = std::min(FBaseXiSrc->NombreTables(), FBaseXiDest->NombreTables());
  for (Integer I = 0; I < N; ++I) {
    TXiClientServeur_* LSrc = FBaseXiSrc->GetTableParIndice(I);
    auto LComp = std::make_unique<TComparateurTableXi>(LSrc, FBaseXiDest->GetTableParIndice(I));
    LComp->SetAssociationClasseComparateur(&FAssociationClasseComparateur);
    LComp->SetTranslateurReferences(FTranslateurReferences.get());
    FAssociationClasseComparateur.Ajouter(LSrc->ClasseObjet(), std::move(LComp));
  }
}

void TComparateurBasesDor::DeclarerChampsAAfficher() {
  TComparateurBases::DeclarerChampsAAfficher();
  FDictionnaireChampsAAfficher.SetListeChamps(TXiMatiere::Classe(), {u"Libelle"});
  FDictionnaireChampsAAfficher.SetListeChamps(TXiProfesseur::Classe(), {u"Nom", u"Prenom"});
  FDictionnaireChampsAAfficher.SetListeChamps(TXiResponsable::Classe(), {u"Nom", u"Prenoms"});
}

void TComparateurBasesDor::DeclarerChampsNonCompares() {
  TComparateurBases::DeclarerChampsNonCompares();
  FDictionnaireChampsNonCompares.SetListeChamps(TXiAuthentifiant::Classe(), {u"DateModifMDP"});
}

void TComparateurBasesVLT::DeclarerChampsAAfficher() {
  TComparateurBasesDor::DeclarerChampsAAfficher();
  FDictionnaireChampsAAfficher.SetListeChamps(TXiClasse::Classe(), {u"Nom"});
  FDictionnaireChampsAAfficher.SetListeChamps(TXiDevoir::Classe(), {u"NumeroService", u"DateDevoir", u"Coefficient", u"Moyenne",
                                                                   u"EcartSup", u"EcartInf", u"DateCreation"});
  FDictionnaireChampsAAfficher.SetListeChamps(TXiEleve::Classe(), {u"Nom", u"Prenom"});
  FDictionnaireChampsAAfficher.SetListeChamps(
      TXiService::Classe(), {u"NumeroMatiere", u"NumeroProfesseur", u"NumeroClasse", u"NumeroGroupe", u"GenreService"});
}

void TComparateurBasesVLT::DeclarerChampsNonCompares() {
  TComparateurBasesDor::DeclarerChampsNonCompares();
  FDictionnaireChampsNonCompares.SetListeChamps(TXiDevoir::Classe(), {u"EstExtraitListe", u"EstExtraitPeriode"});
}

void TComparateurBasesImportDastrel::CreerComparateursTables() {
  for (Integer I = 0; I < FBaseXiSrc->NombreTables(); ++I) {
    TXiClientServeur_* LSrc = FBaseXiSrc->GetTableParIndice(I);
    const TClasse& LClasse = LSrc->ClasseObjet();
    TXiClientServeur_* LDest = FBaseXiDest->GetTable(LClasse);
    // Ajouter raises on a class already present, hence the test. A class the destination lacks
    // gets no comparator, and references to it then translate to 0 unless the translator already
    // holds the pair.
    if (!LDest || FAssociationClasseComparateur.Trouver(LClasse)) continue;
    FAssociationClasseComparateur.Ajouter(
        LClasse, std::make_unique<TComparateurTableXiImportDastrel>(LSrc, LDest, FTranslateurReferences.get(),
                                                                    &FAssociationClasseComparateur, GetChampsNonCompares(LClasse)));
  }
}

}  // namespace qv
