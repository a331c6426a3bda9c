/*
 * Wraps the writes that the timetable import makes to the school base, so that importers work with
 * plain bool answers. Each function binds its arguments in a lambda and hands it, with the address
 * of a service getter, to a guard, which supplies the service. The guard follows the shape of the
 * service method: AppelGarde for one that returns nothing, AppelGardeResultat for one with its own
 * answer, AppelGardeCreation for one that gives back a new number, AppelGardeTableau for one on an
 * array. Except for the two year-date calls, which switch base for their duration, they work on
 * the base the caller has made current.
 */
#include "imports/timetable/AppelsServicesImportKRT.h"

#include "core/base/ResourceString.h"
#include "school/services/communication/ServiceCorrespondance.interface.h"
#include "school/services/communication/ServiceParametresAnnee.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/ServiceJourFerie.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/teaching/ServiceRelationClasseMEF.interface.h"
#include "school/services/teaching/ServiceSequenceGrille.interface.h"
#include "school/tables/communication/TableDor_Correspondance.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/teaching/TableDor_RelationClasseMEF.h"
#include "school/tables/teaching/TableDor_SequenceGrille.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "store/ListeNetBases.h"

namespace qv {

QV_RESOURCESTRING(STraitementDonneesEnCours, u"Traitement des données en cours")

namespace {

// The base of number ANumero current for the call, the progress titled, both put back (and the
// progress ended) whatever the call gave.
class TBaseEtProgressionDonnees {
 public:
  // The title is set before the base is pushed: an exception from SetTitre then leaves the
  // caller's base untouched, which matters because the destructor does not run for a half-built
  // object.
  TBaseEtProgressionDonnees(Integer ANumero, IProgressionEtapes* AProgression) : FProgression(AProgression) {
    if (FProgression) FProgression->SetTitre(Texte(STraitementDonneesEnCours));
    // The push must precede the number change, so that the matching pop brings back the caller's
    // base and not ANumero.
    EmpilerBaseCourante();
    SetNumeroBaseCourante(ANumero);
  }
  ~TBaseEtProgressionDonnees() {
    // Popped before the progress is touched, so the caller's base is back even when Terminer
    // throws.
    DepilerBaseCourante();
    if (FProgression) {
      try {
        FProgression->Terminer();
      } catch (...) {
      }
    }
  }
  // A copy would pop the base and end the progress a second time, unbalancing the stack of current
  // bases.
  TBaseEtProgressionDonnees(const TBaseEtProgressionDonnees&) = delete;
  TBaseEtProgressionDonnees& operator=(const TBaseEtProgressionDonnees&) = delete;

 private:
  // Not owned and may be null; it must outlive this object, whose destructor still calls it.
  IProgressionEtapes* FProgression;
};

template <class I>
auto SupprimerTableauDe(TGetterService<I> AGetter, const TCardinalDynArray& ATableau) {
  return AppelGardeTableau(AGetter, ATableau, [](I& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
    return S.SupprimerTableau(A, O);
  });
}

}  // namespace

bool AffecterPremiereDateKrT(Integer ANumeroBase, TDateTime APremiereDate, bool AffecterDerniereDate,
                          bool AForcerAnneeScolaire, bool APourConstructionBaseExemple,
                          IProgressionEtapes* AProgression) {
  // Autour has to be a named variable: an unnamed temporary would be destroyed at the end of its
  // own line, before the service call. As a local, it gives the base back only after the result
  // has been computed.
  const TBaseEtProgressionDonnees Autour(ANumeroBase, AProgression);
  return AppelGardeResultat(&GetServiceParametresAnnee, [&](IServiceParametresAnnee& S) {
    // The fifth argument is fixed at false here; callers have no way to change it.
    return S.AffecterPremiereDate(APremiereDate, AffecterDerniereDate, AForcerAnneeScolaire,
                                  APourConstructionBaseExemple, false);
  });
}

bool AffecterDerniereDateKrT(Integer ANumeroBase, TDateTime ADerniereDate, IProgressionEtapes* AProgression) {
  const TBaseEtProgressionDonnees Autour(ANumeroBase, AProgression);
  // The getter is passed by address and not called here, so the service is looked up once
  // ANumeroBase is already current.
  return AppelGardeResultat(&GetServiceParametresAnnee,
                            [&](IServiceParametresAnnee& S) { return S.AffecterDerniereDate(ADerniereDate); });
}

bool CreerRelationClasseMEFCourant(Cardinal ANumeroClasse, Cardinal ANumeroMEF) {
  // The table type is spelled out because nothing in the arguments gives it. The lambda must fill
  // N with the new record's number, from which the guard sets the current record.
  return AppelGardeCreation<TXiRelationClasseMEF>(
      &GetServiceRelationClasseMEF,
      [&](IServiceRelationClasseMEF& S, Cardinal& N) { S.Creer(ANumeroClasse, ANumeroMEF, N); });
}

bool SupprimerTableauAbsenceRessource(const TCardinalDynArray& ATableauAbsences) {
  return SupprimerTableauDe(&GetServiceAbsenceRessource, ATableauAbsences);
}

bool ModifierPlaceFinAbsenceRessource(Cardinal ANumeroAbsenceRessource, Cardinal APlaceFin) {
  // ModifierPlaceFin returns nothing, so true means that the call was made and completed, not that
  // the value was different before.
  return AppelGarde(&GetServiceAbsenceRessource, [&](IServiceAbsenceRessource& S) {
    S.ModifierPlaceFin(ANumeroAbsenceRessource, APlaceFin);
  });
}

bool CreerSurModeleAbsenceRessource(const TypeAbsenceRessource& AAbsenceRessource) {
  return AppelGardeResultat(&GetServiceAbsenceRessource, [&](IServiceAbsenceRessource& S) {
    // The new number is received only because the service asks for a variable, then dropped.
    // Unlike the "Courant" creations, this one does not select the new record, so a caller must
    // not read the current absence afterwards.
    Cardinal Cree = 0;
    return S.CreerSurModele(AAbsenceRessource, Cree);
  });
}

bool CreerJourFerieCourant(TDateTime ADateDebut, TDateTime ADateFin, bool AAvecRegroupement) {
  return AppelGardeCreation<TXiJourFerie>(&GetServiceJourFerie, [&](IServiceJourFerie& S, Cardinal& N) {
    S.Creer(ADateDebut, ADateFin, AAvecRegroupement, N);
  });
}

bool SupprimerJourFerie(Cardinal ANumeroJourFerie) {
  return AppelGarde(&GetServiceJourFerie, [&](IServiceJourFerie& S) { S.Supprimer(ANumeroJourFerie); });
}

bool VerifierPourAnneeJourFerie() {
  return AppelGarde(&GetServiceJourFerie, [](IServiceJourFerie& S) { S.VerifierPourAnnee(); });
}

// The statuses go in as a whole table; ModifierStatutMotifDeGenreMotifAbsenceRessource later
// changes the status of a single genre.
bool CreerMotifAbsenceRessourceCourant(Integer ACouleurMotif, const TypeTableauStatutsMotifs& AStatutMotif,
                                       const String& ALibelle) {
  return AppelGardeCreation<TXiMotifAbsenceRessource>(
      &GetServiceMotifAbsenceRessource,
      [&](IServiceMotifAbsenceRessource& S, Cardinal& N) { S.Creer(ACouleurMotif, AStatutMotif, ALibelle, N); });
}

bool SupprimerTableauMotifAbsenceRessource(const TCardinalDynArray& ATableauMotifs) {
  return SupprimerTableauDe(&GetServiceMotifAbsenceRessource, ATableauMotifs);
}

bool ModifierCouleurMotifAbsenceRessource(Cardinal ANumeroMotifAbsenceRessource, Integer ACouleurMotif) {
  return AppelGarde(&GetServiceMotifAbsenceRessource, [&](IServiceMotifAbsenceRessource& S) {
    S.ModifierCouleurMotif(ANumeroMotifAbsenceRessource, ACouleurMotif);
  });
}

bool ModifierStatutMotifDeGenreMotifAbsenceRessource(Cardinal ANumeroMotifAbsenceRessource, TypeGenreRessource AGenre,
                                                     TypeStatutMotif AStatutMotif) {
  return AppelGarde(&GetServiceMotifAbsenceRessource, [&](IServiceMotifAbsenceRessource& S) {
    S.ModifierStatutMotifDeGenre(ANumeroMotifAbsenceRessource, AGenre, AStatutMotif);
  });
}

bool CreerSequenceGrilleCourant(const String& ANom, bool AAffEcran, bool AAffImpression) {
  return AppelGardeCreation<TXiSequenceGrille>(&GetServiceSequenceGrille, [&](IServiceSequenceGrille& S, Cardinal& N) {
    S.Creer(ANom, AAffEcran, AAffImpression, N);
  });
}

bool SupprimerTableauSequenceGrille(const TCardinalDynArray& ATableauSequenceGrille) {
  return SupprimerTableauDe(&GetServiceSequenceGrille, ATableauSequenceGrille);
}

bool SupprimerSequencesGrille() {
  const TXiSequenceGrille* Table = TableCourante<TXiSequenceGrille>();
  // A missing table counts as nothing to delete, and the short circuit keeps the null pointer from
  // being read. With sequences 4, 7 and 9, a single call receives the three numbers; if 7 is
  // refused the answer is false.
  return !Table || SupprimerTableauSequenceGrille(Table->ListeNumeros());
}

bool CreerVilleCourant(const String& ALibelle, Cardinal ANumeroDepartement) {
  // Only the label and the department are given at creation. The INSEE code needs a further call
  // to ModifierCodeCommuneInseeVille with the number of the new record.
  return AppelGardeCreation<TXiVille>(&GetServiceVille,
                                     [&](IServiceVille& S, Cardinal& N) { S.Creer(ALibelle, ANumeroDepartement, N); });
}

bool ModifierDepartementVille(Cardinal ANumeroVille, Cardinal ANumeroDepartement) {
  return AppelGarde(&GetServiceVille, [&](IServiceVille& S) { S.ModifierDepartement(ANumeroVille, ANumeroDepartement); });
}

bool ModifierCodeCommuneInseeVille(Cardinal ANumeroVille, const String& ACodeCommuneInsee) {
  return AppelGarde(&GetServiceVille,
                    [&](IServiceVille& S) { S.ModifierCodeCommuneInsee(ANumeroVille, ACodeCommuneInsee); });
}

bool CreerCorrespondanceCourant(Cardinal AIdentVLT, const String& ALibelle1KrT, const String& ALibelle2KrT,
                                TypeCorrespondanceRessourceKrT AGenre) {
  return AppelGardeCreation<TXiCorrespondance>(&GetServiceCorrespondance, [&](IServiceCorrespondance& S, Cardinal& N) {
    S.Creer(AIdentVLT, ALibelle1KrT, ALibelle2KrT, AGenre, N);
  });
}

bool SupprimerCorrespondance(Cardinal ANumeroCorrespondance) {
  return AppelGarde(&GetServiceCorrespondance, [&](IServiceCorrespondance& S) { S.Supprimer(ANumeroCorrespondance); });
}

bool SupprimerTableauCorrespondance(const TCardinalDynArray& ATableauCorrespondances) {
  return SupprimerTableauDe(&GetServiceCorrespondance, ATableauCorrespondances);
}

// The four TDateTime arguments follow each other as start date, end date, start time, end time:
// swapping two of them still compiles. The times are passed on even when ASansHoraire is true.
bool CreerInternetEvenementCourant(const String& ATitre, TDateTime ADateDeDebut, TDateTime ADateDeFin,
                                   TDateTime AHeureDeDebut, TDateTime AHeureDeFin, bool ASansHoraire, Integer ACouleur,
                                   const String& ACommentaire, TypeListeInternetPublics AListePublics, bool APublie,
                                   TypeGenreInternetEvenement AGenre, Cardinal AIdentKRTSession,
                                   TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu, bool AVerrouille) {
  return AppelGardeCreation<TXiInternetEvenement>(
      &GetServiceInternetEvenement, [&](IServiceInternetEvenement& S, Cardinal& N) {
        S.Creer(ATitre, ADateDeDebut, ADateDeFin, AHeureDeDebut, AHeureDeFin, ASansHoraire, ACouleur, ACommentaire,
                AListePublics, APublie, AGenre, AIdentKRTSession, AGenreIndividu, ANumeroIndividu, AVerrouille, N);
      });
}

// Each date and time has its own call. Moving an event may take several, and nothing here undoes
// the first when a later one is refused, so check each answer.
bool ModifierDateDeDebutInternetEvenement(Cardinal ANumeroInternetEvenement, TDateTime ADateDeDebut) {
  return AppelGarde(&GetServiceInternetEvenement,
                    [&](IServiceInternetEvenement& S) { S.ModifierDateDeDebut(ANumeroInternetEvenement, ADateDeDebut); });
}

bool ModifierDateDeFinInternetEvenement(Cardinal ANumeroInternetEvenement, TDateTime ADateDeFin) {
  return AppelGarde(&GetServiceInternetEvenement,
                    [&](IServiceInternetEvenement& S) { S.ModifierDateDeFin(ANumeroInternetEvenement, ADateDeFin); });
}

bool ModifierHeureDeDebutInternetEvenement(Cardinal ANumeroInternetEvenement, TDateTime AHeureDeDebut) {
  return AppelGarde(&GetServiceInternetEvenement, [&](IServiceInternetEvenement& S) {
    S.ModifierHeureDeDebut(ANumeroInternetEvenement, AHeureDeDebut);
  });
}

bool ModifierHeureDeFinInternetEvenement(Cardinal ANumeroInternetEvenement, TDateTime AHeureDeFin) {
  return AppelGarde(&GetServiceInternetEvenement,
                    [&](IServiceInternetEvenement& S) { S.ModifierHeureDeFin(ANumeroInternetEvenement, AHeureDeFin); });
}

bool ModifierPublieInternetEvenement(Cardinal ANumeroInternetEvenement, bool APublie) {
  return AppelGarde(&GetServiceInternetEvenement,
                    [&](IServiceInternetEvenement& S) { S.ModifierPublie(ANumeroInternetEvenement, APublie); });
}

bool SupprimerTableauInternetEvenement(const TCardinalDynArray& ATableauInternetEvenements) {
  return SupprimerTableauDe(&GetServiceInternetEvenement, ATableauInternetEvenements);
}

bool AjouterTableauPublicsAEvenement(TypeGenreInternetPublic AGenrePublic, const TCardinalDynArray& ATableauPublics,
                                     Cardinal ANumeroInternetEvenement) {
  return AppelGardeTableau(&GetServiceInternetRelationEvenementPublic, ATableauPublics,
                           [&](IServiceInternetRelationEvenementPublic& S, const TCardinalDynArray& A,
                               TypeOptionOperationTableau O) {
                             // One call covers one kind of public: an event meant for two kinds
                             // needs two calls. The lambda uses A, the array handed over by the
                             // guard, and not ATableauPublics directly.
                             return S.AjouterTableauPublicsAEvenement(AGenrePublic, A, ANumeroInternetEvenement, O);
                           });
}

// Expects the numbers of the relation records themselves, not those of the events or publics they
// link.
bool SupprimerTableauInternetRelationEvenementPublic(const TCardinalDynArray& ATableauRelations) {
  return SupprimerTableauDe(&GetServiceInternetRelationEvenementPublic, ATableauRelations);
}

}  // namespace qv
