/*
 * Builds the two process-wide criteria records and gives read access to the requesters they hold.
 * Filling a record empties it first, finds the default week, then adds the natures, subjects,
 * classes and requesters of the current base. The requesters are kept as arrays of numbers in a
 * list keyed by kind; the record owns the list, which owns the arrays. Filling a record again
 * therefore frees its earlier arrays, and a pointer obtained before that must not be kept.
 */
#include "school/services/life/VltCriteresPunition.h"

#include "core/serial/TableauIndices.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/life/VltPunition.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

TypeCriteresExtractionPunition CriteresExtractionPunitionsParDateDemande;
TypeCriteresExtractionPunition CriteresExtractionPunitionsParDateProgrammation;

namespace {

// A new array of requesters under AGenre, owned by the list.
TTableauIndices& NouveauxDemandeurs(TAssociationStringObject& AListe, const String& AGenre) {
  auto Tableau = CreerPossede<TTableauIndices>(false, 16);
  // The reference is taken before release() gives the pointer up. It stays usable for filling the
  // array as long as the list holds that entry.
  TTableauIndices& R = *Tableau;
  AListe.SetValeur(AGenre, static_cast<IInterface*>(static_cast<TObjetInterfacable*>(Tableau.release())));
  return R;
}

template <class T>
void AjouterTousLesArticles(TTableauIndices& ATableau) {
  if (const T* Table = TableCourante<T>())
    for (const Cardinal N : Table->ListeNumeros()) ATableau.Ajouter(N);
}

}  // namespace

const TTableauIndices* DemandeursDeGenre(const TypeCriteresExtractionPunition& ACriteres, const String& AGenre) {
  if (!ACriteres.ListeDemandeur) return nullptr;
  // The list stores its values under a general type; the cast gives null for an empty value or for
  // an object that isn't an array of indices.
  return dynamic_cast<const TTableauIndices*>(ACriteres.ListeDemandeur->GetValeur(AGenre));
}

void ViderCriteresExtractionPunition(TypeCriteresExtractionPunition& ACriteres) {
  ACriteres.TabClasses.Vider();
  ACriteres.TabObjetDossier.Vider();
  ACriteres.TabNaturePunition.Vider();
  ACriteres.ListeDemandeur.reset();
  ACriteres.DatesDemande = {};
  ACriteres.DatesProgrammation = {};
  ACriteres.SurCritereDateDemande = false;
  ACriteres.CritereEtape = Punitions_Toutes;
  ACriteres.DateDExecution = 0;
}

void InitialiserCriteresExtractionPunition(TypeCriteresExtractionPunition& ACriteres, Boolean ASurCritereDateDemande,
                                           TDateTime AAujourdhui) {
  // Emptying comes first so that a second call doesn't add to the previous content, and so that
  // the early return below leaves an empty record, with SurCritereDateDemande false whatever was
  // asked.
  ViderCriteresExtractionPunition(ACriteres);
  TypeDatePeriode Semaine;
  if (!SemaineParDefautDesCriteres(AAujourdhui, true, 0, Semaine)) return;
  ACriteres.DatesDemande = Semaine;
  ACriteres.DatesProgrammation = Semaine;
  ACriteres.SurCritereDateDemande = ASurCritereDateDemande;
  ACriteres.CritereEtape = Punitions_Toutes;
  if (const TXiNaturePunition* Natures = TableCourante<TXiNaturePunition>())
    for (const Cardinal N : Natures->ListeNumeros()) ACriteres.TabNaturePunition.Ajouter(N);
  // 0 isn't a subject's number from the table; it is added by hand, even when the table is
  // missing.
  ACriteres.TabObjetDossier.Ajouter(0);
  if (const TXiObjetDossier* Objets = TableCourante<TXiObjetDossier>())
    for (const Cardinal N : Objets->GetListeObjetsDeCategorie(CD_Comportement)) ACriteres.TabObjetDossier.Ajouter(N);
  if (const TXiClasse* Classes = TableCourante<TXiClasse>())
    for (const Cardinal N : Classes->NumerosClassesVisibles()) ACriteres.TabClasses.Ajouter(N);
  ACriteres.ListeDemandeur = CreerPossede<TAssociationStringObject>(true, false);
  // The three kinds are created before the login is looked at. With someone logged in, the arrays
  // for no requester and for staff exist but stay empty, so DemandeursDeGenre returns an empty
  // array for them, not null.
  TTableauIndices& Aucun = NouveauxDemandeurs(*ACriteres.ListeDemandeur, CDemandeurAucun);
  TTableauIndices& Professeurs = NouveauxDemandeurs(*ACriteres.ListeDemandeur, CDemandeurProfesseur);
  TTableauIndices& Personnels = NouveauxDemandeurs(*ACriteres.ListeDemandeur, CDemandeurPersonnel);
  if (!AuthentifiantCourantDefini()) {
    Aucun.Ajouter(0);
    AjouterTousLesArticles<TXiProfesseur>(Professeurs);
    AjouterTousLesArticles<TXiPersonnel>(Personnels);
  } else {
    Professeurs.Ajouter(ProfesseurDeLAuthentifiantCourant());
  }
}

void InitialiserCriteresExtractionPunitions(TDateTime AAujourdhui) {
  InitialiserCriteresExtractionPunition(CriteresExtractionPunitionsParDateDemande, true, AAujourdhui);
  InitialiserCriteresExtractionPunition(CriteresExtractionPunitionsParDateProgrammation, false, AAujourdhui);
}

}  // namespace qv
