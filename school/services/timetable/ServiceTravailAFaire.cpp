/*
 * Creates, copies, spreads, edits and deletes homework items, keeping each item together with its
 * links to textbooks, progression folders, documents and pupils. Creer writes the row; the two
 * creation variants call it and then link the new item to a book or a folder, and the copying
 * methods build on those variants. The new number travels back through ANumeroCree, which the
 * later steps of the same call use to attach titles, documents and pupil links. Operations that
 * write several rows run inside DansTransaction, so the nested creation calls belong to the outer
 * operation.
 */
#include "school/services/timetable/ServiceTravailAFaire.h"

#include <cmath>

#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/I_ServiceRelationTravailAFaireEleve.h"
#include "school/services/teaching/ServiceRelationCahierDeTexteElement.interface.h"
#include "school/services/core/I_ServicesDossiersProgression.h"
#include "school/services/timetable/ServicePeriodeCalendrierRoutines.h"
#include "school/services/timetable/ServicesContenuDeCours.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"
#include "school/tables/life/TableDor_RelationTravailAFaireEleve.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/timetable/Requetes_EmploiDuTempsVT.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "services/ResultatsServices.h"

namespace qv {
namespace {

// The weeks a homework item may be placed on.
constexpr Integer CPremiereSemaine = 1;
// Inclusive bound: the loop in AffecterAuCoursEtDomaine tests week 52 as well, and a week outside
// 1 to 52 in a given set is passed over.
constexpr Integer CDerniereSemaine = 52;

// A homework item's due date is a whole day: the time of day is dropped.
TDateTime JourEntier(TDateTime ADate) { return std::trunc(ADate); }

// The date a copy placed on the book ACahier takes: that of the next lesson of the book's course
// given by its first teacher from the book's first week on, else that of the course's own place
// in that week; 0 for a book without weeks or course.
TDateTime DateDeCopieSurCahier(TBaseXi* ABase, Cardinal ACahier) {
  const TypeCahierDeTexte Cahier = TableDeBase<TXiCahierDeTexte>(ABase)->Lire(ACahier);
  // The timetable queries exist only on this kind of base; on another kind the cast gives null and
  // the date stays 0.
  auto* Base = dynamic_cast<TBaseXiVlt*>(ABase);
  const auto* Cours = TableDeBase<TXiCours>(ABase);
  if (!Base || Cahier.Domaine.EstVide() || !Cours->ArticleExiste(Cahier.NumeroCours)) return 0;
  // The empty set has been turned away just above, so there is a first week to read. For a book on
  // weeks 12 and 13, the search starts at 12.
  const Integer Semaine = Cahier.Domaine.PremiereSemaine();
  TDateTime Date = 0;
  const TCardinalDynArray Professeurs =
      TableDeBase<TXiRelationCoursRessource>(ABase)->ProfesseursDeCours(Cahier.NumeroCours);
  // The emptiness test protects front(); a course without a teacher keeps Date at 0 and falls
  // through to the place of the course.
  if (!Professeurs.empty())
    Date = Base->Requetes<TRequetesEmploiDuTempsVT>()->DateCoursSuivant(Professeurs.front(), Semaine, Cahier.NumeroCours);
  // Zero covers both cases, no teacher and no next lesson found, so the fallback needs no flag of
  // its own.
  if (Date == 0) {
    const auto* Places = Base->Requetes<TRequetesPlaces>();
    // The course's own place is first combined with the week into a place in the year, and only
    // that one is turned into a date.
    Date = Places->DateDePlace(Places->PlaceAnnuelleDePlaceEtSemaine(
        static_cast<Integer>(Cours->PlaceReelleDeCours(Cahier.NumeroCours)), Semaine));
  }
  return Date;
}

}  // namespace

void TServiceTravailAFaire::Creer(const String& ALibelle, TDateTime ADate, TypeGenreTravailAFaire AGenreTAF,
                                  Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeTravailAFaire& T) {
    T.Libelle = ALibelle;
    // Dropping the fraction here covers the creations and copies below too, since they all reach
    // the table through Creer: 45000.75 is stored as 45000, and 0 stays 0.
    T.Date = JourEntier(ADate);
    T.GenreTAF = AGenreTAF;
  });
}

void TServiceTravailAFaire::CreerDeCahierDeTexte(Cardinal ANumeroCahierDeTexte, TypeGenreTravailAFaire AGenreTAF,
                                                 const String& ALibelle, TDateTime ADate, Cardinal& ANumeroCree) {
  // Checked before the transaction opens, so a bad book number leaves no item behind.
  VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahierDeTexte, false);
  DansTransaction(this, [&] {
    Creer(ALibelle, ADate, AGenreTAF, ANumeroCree);
    Cardinal Lien = 0;
    // The link needs the item's number, hence the item first. The link's own number is of no use
    // to the caller and is dropped.
    GetServiceRelationCahierDeTexteElement(ListeProxies())
        ->Creer(ANumeroCahierDeTexte, tGECDT_TravailAFaire, ANumeroCree, Lien);
  });
}

void TServiceTravailAFaire::CreerDeDossierProgression(Cardinal ANumeroDossierProgression,
                                                      TypeGenreTravailAFaire AGenreTAF, const String& ATitre,
                                                      Cardinal& ANumeroCree) {
  VerifierReference<TXiDossierProgression>(BaseXi(), ANumeroDossierProgression, false);
  DansTransaction(this, [&] {
    // An item made for a folder starts with an empty label and date 0; Creer has no title
    // parameter, so the title is written in a second step on the new number.
    Creer(String(), 0, AGenreTAF, ANumeroCree);
    ModifierTitre(ANumeroCree, ATitre);
    Cardinal Lien = 0;
    GetServiceRelationDossierProgressionElement(ListeProxies())
        ->Creer(ANumeroDossierProgression, tGECDT_TravailAFaire, ANumeroCree, Lien);
  });
}

void TServiceTravailAFaire::CopierSurCahierDeTexte(Cardinal ANumeroTravail, Cardinal ANumeroCahier,
                                                   Boolean AActualiserDate, Boolean ACopierRelationTAFEleve,
                                                   Cardinal& ANumeroCree) {
  VerifierReference<TXiTravailAFaire>(BaseXi(), ANumeroTravail, false);
  VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahier, false);
  const TypeTravailAFaire Source = FTable->Lire(ANumeroTravail);
  DansTransaction(this, [&] {
    // Without AActualiserDate the copy keeps the source's date. With it the date comes from the
    // target book alone, and may be 0 when that book gives none.
    const TDateTime Date = AActualiserDate ? DateDeCopieSurCahier(BaseXi(), ANumeroCahier) : Source.Date;
    CreerDeCahierDeTexte(ANumeroCahier, Source.GenreTAF, Source.Libelle, Date, ANumeroCree);
    // Leaves the lambda only. Without a new item, documents and pupils would be attached to number
    // 0.
    if (ANumeroCree == 0) return;
    PartagerDocumentsDeElement(this, tGECDT_TravailAFaire, ANumeroTravail, ANumeroCree);
    if (!ACopierRelationTAFEleve) return;
    const auto* Eleves = TableDeBase<TXiRelationTravailAFaireEleve>(BaseXi());
    const TRef<IServiceRelationTravailAFaireEleve> Service = GetServiceRelationTravailAFaireEleve(ListeProxies());
    for (const Cardinal R : Eleves->GetListeRelationsDeTravailAFaire(ANumeroTravail)) {
      TypeRelationTravailAFaireEleve Lien;
      // A link that can't be read is passed over, and the other pupils are still copied.
      if (!Eleves->LireArticle(R, Lien)) continue;
      Cardinal Cree = 0;
      // The pupil's completion date goes along, so work already done on the source shows the same
      // date on the copy.
      Service->Creer(Lien.NumeroEleve, ANumeroCree, Lien.DateRealisation, Cree);
    }
  });
}

void TServiceTravailAFaire::CopierSurDossierProgression(Cardinal ANumeroTravail, Cardinal ANumeroDossierProgression,
                                                        Cardinal& ANumeroCree) {
  VerifierReference<TXiTravailAFaire>(BaseXi(), ANumeroTravail, false);
  VerifierReference<TXiDossierProgression>(BaseXi(), ANumeroDossierProgression, false);
  const TypeTravailAFaire Source = FTable->Lire(ANumeroTravail);
  DansTransaction(this, [&] {
    // The title goes in with the creation, while the label has to follow separately because the
    // folder variant creates it empty. The source's date is not carried over.
    CreerDeDossierProgression(ANumeroDossierProgression, Source.GenreTAF, Source.Titre, ANumeroCree);
    if (ANumeroCree == 0) return;
    ModifierLibelle(ANumeroCree, Source.Libelle);
    PartagerDocumentsDeElement(this, tGECDT_TravailAFaire, ANumeroTravail, ANumeroCree);
  });
}

// Each course given with the weeks at the same position: a copy on the course's book of each of
// those weeks (1 to 52), dated by the teacher's next lesson of the course that week, replacing an
// earlier copy of the same folder element on that book. Fewer week sets than courses is refused
// before anything changes.
void TServiceTravailAFaire::AffecterAuCoursEtDomaine(Cardinal ANumeroProfesseur, Cardinal ANumeroElement,
                                                     const TypeCoursDomaine& ATableauCoursDomaine) {
  const TypeTravailAFaire Source = FTable->Lire(ANumeroElement);
  // Domaines[I] is read for each course index, so three courses with two sets are refused here,
  // while two courses with three sets pass and the third set is never read.
  if (ATableauCoursDomaine.Domaines.size() < ATableauCoursDomaine.Cours.size())
    LeverResultat<TResultatBaseModificationElementImpossible>();
  // The element's link to its folder identifies its copies: the same number serves to find the
  // earlier copy and to mark the new one.
  const Cardinal Origine = TableDeBase<TXiRelationDossierProgressionElement>(BaseXi())
                               ->NumeroRelationDeElement(ANumeroElement, tGECDT_TravailAFaire);
  const auto* Cahiers = TableDeBase<TXiCahierDeTexte>(BaseXi());
  auto* Base = dynamic_cast<TBaseXiVlt*>(BaseXi());
  const auto* EmploiDuTemps = Base ? Base->Requetes<TRequetesEmploiDuTempsVT>() : nullptr;
  DansTransaction(this, [&] {
    for (size_t I = 0; I < ATableauCoursDomaine.Cours.size(); ++I) {
      const Cardinal Cours = ATableauCoursDomaine.Cours[I];
      for (Integer Semaine = CPremiereSemaine; Semaine <= CDerniereSemaine; ++Semaine) {
        if (!ATableauCoursDomaine.Domaines[I].Contient(Semaine)) continue;
        // A set of one week makes the book lookup work week by week: a course given with weeks 3
        // and 5 is handled twice, each time with its own book and date.
        TypeDomaine Une;
        Une.Inclure(Semaine);
        // The earlier copy goes before the new one is linked, as both carry the same Origine. The
        // book is then asked for afresh rather than reusing the number found for the removal.
        SupprimerCopieDeOrigine(this, Cahiers->ChercherParCoursEtDomaine(Cours, Une), Origine);
        const Cardinal Cahier = CahierDeCoursEtDomaine(this, Cours, Une);
        // No book for this week means no copy for it; the loop goes on with the next week.
        if (Cahier == 0) continue;
        const TDateTime Date = EmploiDuTemps ? EmploiDuTemps->DateCoursSuivant(ANumeroProfesseur, Semaine, Cours) : 0;
        Cardinal Copie = 0;
        CreerDeCahierDeTexte(Cahier, Source.GenreTAF, Source.Libelle, Date, Copie);
        LierCopieAuCahier(this, Cahier, tGECDT_TravailAFaire, ANumeroElement, Copie, Origine);
      }
    }
  });
}

void TServiceTravailAFaire::Modifier(Cardinal ANumeroTravailAFaire, const TypeTravailAFaire& ATravailAFaire) {
  ModifierSurModeleGardantIdent(FTable, ANumeroTravailAFaire, ATravailAFaire);
}

void TServiceTravailAFaire::ModifierDate(Cardinal ANumeroTravailAFaire, TDateTime ADate) {
  // Same whole-day rule as in Creer, so a date changed later compares equal to one set at
  // creation.
  ModifierArticleVerifie(FTable, ANumeroTravailAFaire, [&](TypeTravailAFaire& T) { T.Date = JourEntier(ADate); });
}

// Its pupils' links, then its documents (a shared one loses this link only), its book links (a
// book it alone filled going too) and its folder links, then the item; all or nothing.
void TServiceTravailAFaire::Supprimer(Cardinal ANumeroTravailAFaire, Boolean ASuppressionFichierExterne) {
  VerifierReference<TXiTravailAFaire>(BaseXi(), ANumeroTravailAFaire, false);
  DansTransaction(this, [&] {
    const TCardinalDynArray Eleves =
        TableDeBase<TXiRelationTravailAFaireEleve>(BaseXi())->GetListeRelationsDeTravailAFaire(ANumeroTravailAFaire);
    // Most of the work is skipped for an item without pupil links: the pupils' service is not
    // called with an empty list.
    if (!Eleves.empty())
      GetServiceRelationTravailAFaireEleve(ListeProxies())->SupprimerTableau(Eleves, OOT_AnnulerSiErreur);
    SupprimerLiensDeElement(this, tGECDT_TravailAFaire, ANumeroTravailAFaire, ASuppressionFichierExterne);
    // The row goes last, since the steps above look up its links by this number.
    FTable->Supprimer(ANumeroTravailAFaire);
  });
}

QV_SERVICE_LOCAL(TServiceTravailAFaire)

}  // namespace qv
