/*
 * Applies a roll-call request: it settles who acts and with which rights, brings the course's roll
 * call for the week in line, then walks the pupils listed. The acting teacher, his rights, the
 * request's date and the current pupil travel in one TypeContexte, which TraiterSaisie fills
 * before it hands elements to TraiterAbsence or TraiterPunition. Those two branch on the element's
 * state (creation, change or deletion) and pass an article named by number through VerifierEleve
 * before touching it. Writes go through the services, inside the AppelGarde family of calls; the
 * tables serve for lookups and initial contents.
 */
#include "webentry/SaisieHttpAbsences.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceCoursVlt.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/life/ServicePassageInfirmerie.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "webentry/ResultatSaisieHttp.h"
#include "webentry/XmlDonnee.h"

namespace qv {

namespace {
// The end place of an open absence.
constexpr Cardinal CPlaceOuverte = 0xFFFFFFFF;
// The last week whose roll call a course keeps.
constexpr Cardinal CSemaineAppelMax = 55;

// Raised inside a nested level to undo what it wrote.
struct ERemplacementRefuse {};

}  // namespace

// Compares two states instead of obeying the request, so a roll call already as asked brings no
// service call. With week 12 among the course's weeks, AAppelFait true returns false and
// AAppelFait false returns true.
bool TSaisieHttpAbsences::AppelAModifier(const TypeDomaine& ADomaineAppel, Cardinal ASemaine, Boolean AAppelFait) {
  // The bound is tested before the cast: a week such as 0xFFFFFFFF, which would become -1 as a
  // signed number, does not reach Contient.
  const bool Fait = ASemaine <= CSemaineAppelMax && ADomaineAppel.Contient(static_cast<Integer>(ASemaine));
  return Fait != AAppelFait;
}

// AEleveArticle is read from the stored article and C.Eleve is the list entry in hand, so the
// check has a meaning only once TraiterSaisie has set the current pupil.
void TSaisieHttpAbsences::VerifierEleve(Cardinal AEleveArticle, const TypeContexte& C) {
  if (AEleveArticle != C.Eleve) TSaisieHttp::LeverDroitsInsuffisants();
}

void TSaisieHttpAbsences::TraiterSaisie(const TypeParametresHttpSaisie& P, TRef<IResultat>&) {
  const TNoeudXml& Racine = P.NoeudParametres;
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  TypeContexte C;
  // In this space the context keeps its defaults: teacher 0 and the three rights true. Punishments
  // stay out all the same, because TraiterPunition stops on teacher 0.
  if (P.GenreEspace == Espace_Etablissement) {
    if (P.GenreUtilisateur != HttpRessource_Personnel) TSaisieHttp::LeverDroitsInsuffisants();
  } else {
    if (P.GenreUtilisateur != HttpRessource_Enseignant) TSaisieHttp::LeverDroitsInsuffisants();
    C.Professeur = P.NumeroUtilisateur;
    const TypeAutorisationModeEnseignant Droits = DroitsInternetProfesseur(P);
    C.SaisieAbsences = Droits.AutAbsence.AutoriserSaisie;
    C.SaisieExclusions = Droits.AutAbsence.SaisieExclusion;
    C.SaisiePunitions = Droits.AutPunition.SaisiePunitions;
  }

  // Number 0 skips the block, so pupils can be sent without a roll call. The check of the teacher
  // against the course comes before the first write.
  if (const Cardinal Cours = NumeroVerifie(*FXmlDonnee->FCours, Racine, u"Cours")) {
    if (C.Professeur != 0) VerifierProfesseurDuCours(P, Cours);
    Cardinal Semaine = 0;
    Boolean AppelFait = false;
    CardinalVerifie(Semaine, Racine, u"NumeroSemaine", 0xFFFFFFFF);
    U.GetBoolean(AppelFait, Racine, u"AppelFait");
    if (AppelAModifier(FBaseXi->Table<TXiCours>()->Lire(Cours).DomaineAppel, Semaine, AppelFait))
      AppelGarde(&GetServiceCoursVlt,
                 [&](IServiceCoursVlt& S) { S.ModifierSemaineDansDomaineAppel(Cours, Semaine, true); });
  }
  // Becomes the DateDemande of the punishments. The Date inside a Punition element is a different
  // one, the execution date of a GP_Devoir punishment.
  U.GetDateTime(C.Date, Racine, u"Date", true);

  TNoeudXml Liste;
  // Without a list the request ends here, with the roll call above already handled.
  if (!U.GetNoeud(Liste, Racine, u"ListeEleves")) return;
  for (const TNoeudXml& E : ElementsVerifies(Liste, u"Eleve")) {
    // One context serves the whole loop and only this field changes from pupil to pupil. It must
    // be set before the pupil's elements are treated, since new rows take it and VerifierEleve
    // compares with it.
    C.Eleve = NumeroVerifie(*FXmlDonnee->FEleve, E, u"", true);
    TNoeudXml Absences, Punitions;
    if (U.GetNoeud(Absences, E, u"ListeAbsences"))
      for (const TNoeudXml& A : ElementsVerifies(Absences, u"Absence")) TraiterAbsence(C, A);
    // Stands outside the test above, so it also runs for a pupil without ListeAbsences. Called
    // once after the loop, it works on the rows as all his absence elements have left them.
    AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S) { S.RegrouperContinues(C.Eleve); });
    if (U.GetNoeud(Punitions, E, u"ListePunitions"))
      for (const TNoeudXml& X : ElementsVerifies(Punitions, u"Punition")) TraiterPunition(C, X);
  }
}

void TSaisieHttpAbsences::LirePlaces(const TNoeudXml& A, Cardinal& ADebut, Cardinal& AFin) const {
  CardinalVerifie(ADebut, A, u"PlaceDebut", 0xFFFFFFFF);
  CardinalVerifie(AFin, A, u"PlaceFin", 0xFFFFFFFF);
  Boolean Ouverte = false;
  // Must follow the reading of PlaceFin, which it overrides: PlaceFin 14 with Ouverte true ends as
  // 0xFFFFFFFF, while 14 stays when Ouverte is false or absent.
  if (FXmlDonnee->FUtilitaire->GetBoolean(Ouverte, A, u"Ouverte") && Ouverte) AFin = CPlaceOuverte;
}

void TSaisieHttpAbsences::TraiterAbsence(const TypeContexte& C, const TNoeudXml& A) const {
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  TypeHttpRessource Genre = HttpRessource_Aucune;
  if (!U.GetGenreEnum(Genre, A, u"")) return;
  const TypeXmlEtatNoeud Etat = EtatDe(*FXmlDonnee->FAbsenceEleve, A);
  // Past this test only three states remain, which lets the branches below take "named and not a
  // change" as a deletion.
  if (Etat != XmlEtatNoeud_Creation && Etat != XmlEtatNoeud_Modification && Etat != XmlEtatNoeud_Suppression) return;
  const bool Nomme = Etat != XmlEtatNoeud_Creation;

  switch (Genre) {
    case HttpRessource_Absence: {
      if (!C.SaisieAbsences) return;
      if (Nomme) {
        const Cardinal N = NumeroVerifie(*FXmlDonnee->FAbsenceEleve, A, u"", true);
        // The stored row is looked up before either branch, so a change and a deletion are both
        // bound to the listed pupil.
        VerifierEleve(FBaseXi->Table<TXiAbsenceEleve>()->Lire(N).NumeroEleve, C);
        if (Etat == XmlEtatNoeud_Modification)
          ModifierAbsence(C, A, N);
        else
          AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S) { S.Supprimer(N); });
        return;
      }
      TypeAbsenceEleve R{};
      // Gives the fields not set below their initial values, so it has to precede the assignments.
      FBaseXi->Table<TXiAbsenceEleve>()->InitialiserContenu(R);
      LirePlaces(A, R.PlaceDebut, R.PlaceFin);
      R.NumeroEleve = C.Eleve;
      R.NumeroMotif = 0;
      R.NumeroProfesseur = C.Professeur;
      R.DemiJourneesBulletin = -1;
      AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S) {
        Cardinal Cree = 0;
        S.Creer(R, true, Cree);
      });
      return;
    }
    case HttpRessource_Retard: {
      if (!C.SaisieAbsences) return;
      if (Nomme) {
        const Cardinal N = NumeroVerifie(*FXmlDonnee->FRetard, A, u"", true);
        VerifierEleve(FBaseXi->Table<TXiRetard>()->Lire(N).NumeroEleve, C);
        // A change of a lateness goes no further than the pupil check; among named elements only a
        // deletion writes.
        if (Etat == XmlEtatNoeud_Suppression) AppelGarde(&GetServiceRetard, [&](IServiceRetard& S) { S.Supprimer(N); });
        return;
      }
      Cardinal Place = 0, Duree = 0;
      CardinalVerifie(Place, A, u"PlaceDebut", 0xFFFFFFFF);
      CardinalVerifie(Duree, A, u"Duree", 0xFFFFFFFF);
      AppelGarde(&GetServiceRetard, [&](IServiceRetard& S) {
        Cardinal Cree = 0;
        S.Creer(C.Eleve, Place, 0, Duree, C.Professeur, Cree);
      });
      return;
    }
    case HttpRessource_Exclusion: {
      if (!C.SaisieExclusions) return;
      if (Nomme) {
        const Cardinal N = NumeroVerifie(*FXmlDonnee->FPunition, A, u"", true);
        VerifierEleve(FBaseXi->Table<TXiPunition>()->Lire(N).NumeroEleve, C);
        // As for lateness, a change writes nothing here: an exclusion is created or deleted.
        if (Etat == XmlEtatNoeud_Suppression)
          AppelGarde(&GetServicePunition, [&](IServicePunition& S) { S.Supprimer(N); });
        return;
      }
      Cardinal Debut = 0, Fin = 0;
      CardinalVerifie(Debut, A, u"PlaceDebut", 0xFFFFFFFF);
      CardinalVerifie(Fin, A, u"PlaceFin", 0xFFFFFFFF);
      // Keeps the duration computed below from being wrong: places 12 to 10 would go below zero,
      // and 0 to 0xFFFFFFFF would wrap to 0 after the + 1. Places 10 to 12 pass and give 3, both
      // ends counted.
      VerifierXml(Fin >= Debut && Fin - Debut < 0xFFFFFFFF);
      const Cardinal Motif = NumeroVerifie(*FXmlDonnee->FObjetDossier, A, u"Motif");
      const TRequetesPlaces* Places = FBaseXi->Requetes<TRequetesPlaces>();
      TypePunition R{};
      FBaseXi->Table<TXiPunition>()->InitialiserContenu(R);
      // An exclusion is stored as a punishment whose nature comes from the table, not from the
      // request. This is why the whole case uses the punishment table and service.
      R.NumeroNaturePunition = FBaseXi->Table<TXiNaturePunition>()->GetNatureExclusionCours();
      R.PlaceExclusion = Debut;
      R.DureePunition = Fin - Debut + 1;
      // The date is derived from the first place excluded, and is 0 when the place queries are not
      // available.
      R.DateDemande = Places ? Places->DateDePlace(static_cast<Integer>(Debut)) : 0;
      R.NumeroEleve = C.Eleve;
      R.NumeroObjetDossier = Motif;
      AppelGarde(&GetServicePunition, [&](IServicePunition& S) {
        Cardinal Cree = 0;
        S.CreerSurModele(R, true, C.Professeur, Cree);
      });
      return;
    }
    case HttpRessource_Infirmerie: {
      // Names the visit on both paths: read from the element for a change, filled by the creation
      // otherwise. The calls at the end of the case rely on it.
      Cardinal N = 0;
      if (Nomme) {
        N = NumeroVerifie(*FXmlDonnee->FPassageInfirmerie, A, u"", true);
        VerifierEleve(FBaseXi->Table<TXiPassageInfirmerie>()->Lire(N).NumeroEleve, C);
        if (Etat == XmlEtatNoeud_Suppression) {
          AppelGarde(&GetServicePassageInfirmerie, [&](IServicePassageInfirmerie& S) { S.Supprimer(N); });
          return;
        }
      }
      TDateTime Depart = 0, Retour = 0;
      String Commentaire;
      U.GetDateTime(Depart, A, u"DateDebut", true);
      U.GetDateTime(Retour, A, u"DateFin", true);
      U.GetString(Commentaire, A, u"Commentaire");
      const Cardinal Accompagnateur = NumeroVerifie(*FXmlDonnee->FEleve, A, u"Accompagnateur");
      using IP = IServicePassageInfirmerie;
      if (Etat == XmlEtatNoeud_Creation) {
        TypePassageInfirmerie R{};
        FBaseXi->Table<TXiPassageInfirmerie>()->InitialiserContenu(R);
        R.NumeroEleve = C.Eleve;
        R.HeureDepart = Depart;
        // The creation takes only the pupil and the departure; the remaining fields are written
        // afterwards through N. When it fails, the return keeps those later calls from running
        // without a visit.
        if (!AppelGardeCreation<TXiPassageInfirmerie>(&GetServicePassageInfirmerie, [&](IP& S, Cardinal& Cree) {
              S.CreerSurModele(R, Cree);
              N = Cree;
            }))
          return;
      } else {
        AppelGarde(&GetServicePassageInfirmerie, [&](IP& S) { S.ModifierHeureDepart(N, Depart); });
      }
      // Common to creation and change. Each field has its own guarded call, so one refused does
      // not stop the next from being tried.
      AppelGarde(&GetServicePassageInfirmerie, [&](IP& S) { S.ModifierHeureRetour(N, Retour); });
      AppelGarde(&GetServicePassageInfirmerie, [&](IP& S) { S.ModifierAccompagnateur(N, Accompagnateur); });
      AppelGarde(&GetServicePassageInfirmerie, [&](IP& S) { S.ModifierCommentaire(N, Commentaire); });
      return;
    }
    default: return;
  }
}

void TSaisieHttpAbsences::ModifierAbsence(const TypeContexte& C, const TNoeudXml& A, Cardinal N) const {
  TypeAbsenceEleve R{};
  FBaseXi->Table<TXiAbsenceEleve>()->InitialiserContenu(R);
  LirePlaces(A, R.PlaceDebut, R.PlaceFin);
  R.NumeroEleve = C.Eleve;
  R.NumeroProfesseur = NumeroVerifie(*FXmlDonnee->FProfesseur, A, u"Professeur");
  R.DemiJourneesBulletin = -1;
  // The reason is carried over from the old absence, as the element is not read for one. It has to
  // be fetched while N still exists, before the swap below.
  R.NumeroMotif = FBaseXi->Table<TXiAbsenceEleve>()->Lire(N).NumeroMotif;
  // One level: the old absence leaves its start free for its replacement, which takes its
  // follow-ups, then goes; a replacement refused undoes it all.
  AppelGardeSpecial(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& S) -> bool {
    AppelGarde(&GetServiceAbsenceEleve, [&](IServiceAbsenceEleve& X) { X.ModifierPlaceDebut(N, 0); });
    Cardinal Cree = 0;
    S.Creer(R, true, Cree);
    // The replacement must be a separate, existing row before the old one goes: if Cree were N,
    // the deletion below would remove the replacement itself.
    if (Cree == 0 || Cree == N || !FBaseXi->Table<TXiAbsenceEleve>()->ArticleExiste(Cree)) throw ERemplacementRefuse{};
    // N is the source of the follow-ups, so the copy has to come before its deletion.
    S.DupliquerSuivisAbsenceRetardFils(N, Cree);
    S.Supprimer(N);
    return true;
  });
}

void TSaisieHttpAbsences::TraiterPunition(const TypeContexte& C, const TNoeudXml& X) const {
  // Checked before the element is read, so a punishment that is not allowed is skipped whatever it
  // contains.
  if (C.Professeur == 0 || !C.SaisiePunitions || !FBaseXi->Table<TXiProfesseur>()->ArticleExiste(C.Professeur)) return;
  const TXmlUtilitaireVlt& U = *FXmlDonnee->FUtilitaire;
  const TypeXmlEtatNoeud Etat = EtatDe(*FXmlDonnee->FPunition, X);
  if (Etat != XmlEtatNoeud_Creation && Etat != XmlEtatNoeud_Modification && Etat != XmlEtatNoeud_Suppression) return;
  Cardinal N = 0;
  if (Etat != XmlEtatNoeud_Creation) {
    N = NumeroVerifie(*FXmlDonnee->FPunition, X, u"", true);
    VerifierEleve(FBaseXi->Table<TXiPunition>()->Lire(N).NumeroEleve, C);
  }
  // Handled before the nature and reason are read, so a deletion does not need to carry them.
  if (Etat == XmlEtatNoeud_Suppression) {
    AppelGarde(&GetServicePunition, [&](IServicePunition& S) { S.Supprimer(N); });
    return;
  }
  const Cardinal Nature = NumeroVerifie(*FXmlDonnee->FNaturePunition, X, u"NaturePunition");
  const Cardinal Motif = NumeroVerifie(*FXmlDonnee->FObjetDossier, X, u"Motif");
  if (Nature == 0 || Motif == 0) return;
  const bool Devoir = FBaseXi->Table<TXiNaturePunition>()->Lire(Nature).GenrePunition == GP_Devoir;
  TypePunition R{};
  FBaseXi->Table<TXiPunition>()->InitialiserContenu(R);
  U.GetString(R.Circonstance, X, u"Circonstance");
  U.GetString(R.CommentaireDemande, X, u"Commentaire");
  // A GP_Devoir punishment takes no duration from the request and keeps the initial one; it gets
  // an execution date after the write instead.
  if (!Devoir) CardinalVerifie(R.DureePunition, X, u"Duree", 0xFFFFFFFF);
  R.NumeroEleve = C.Eleve;
  R.NumeroNaturePunition = Nature;
  R.NumeroObjetDossier = Motif;
  R.DateDemande = C.Date;
  R.NumeroProfesseurDemandeur = C.Professeur;
  // Creation and change share the record R, built from initial contents and not from the stored
  // row, so a change also passes a full record. In a creation N receives the new number, which the
  // steps below need.
  const bool Fait = AppelGarde(&GetServicePunition, [&](IServicePunition& S) {
    if (Etat == XmlEtatNoeud_Creation) {
      S.CreerSurModele(R, true, C.Professeur, N);
    } else {
      S.Modifier(N, R);
    }
  });
  // Only a GP_Devoir punishment that was written, and whose row exists, goes on to its execution
  // date.
  if (!Fait || !Devoir || !FBaseXi->Table<TXiPunition>()->ArticleExiste(N)) return;
  TDateTime Date = 0;
  U.GetDateTime(Date, X, u"Date", true);
  const TCardinalDynArray Programmations =
      FBaseXi->Table<TXiProgrammationPunition>()->GetListeProgrammationsDePunition(N);
  // With several programmings nothing in the request tells which one the date is for, so all of
  // them are left as they are.
  if (Programmations.size() > 1) return;
  const Cardinal Programmation = Programmations.empty() ? 0 : Programmations.front();
  AppelGarde(&GetServiceProgrammationPunition,
             [&](IServiceProgrammationPunition& S) { S.ModifierDateExecution(Programmation, Date); });
}

}  // namespace qv
