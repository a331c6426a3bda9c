/*
 * Builds the sheet of a class council: one row per participant, with what stands in the way at
 * each place of the session. InitialiserFicheConseil sizes the sheet and must run before a council
 * is added; adding or removing one updates rows and counts, then Recalculer reworks the places.
 * Findings per row are worked out only while the sheet holds exactly one council.
 * ChargerFicheConseil chains these steps, then gathers the findings over the council's span in the
 * cell of its first place. The Diagnostic functions at the end give that one cell for a single
 * person or resource.
 */
#include "school/services/assessment/FicheConseil.h"

#include <algorithm>
#include <span>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/Requetes_Conseils.h"
#include "school/tables/assessment/Requetes_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/Requetes_SessionsConseil.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "services/ServicesBase.h"

namespace qv {

namespace {

// Callers test this before they use the course's Place: a council whose course is in another state
// takes up no place.
bool EstCoursPlace(const TypeCours& ACours) { return ACours.Etat == Impose || ACours.Etat == Pose; }

bool EstGenreProfesseur(TypeGenreRubriqueConseil AGenre) {
  return AGenre == RubProfPrincipalConseil || AGenre == RubProfesseurConseil;
}
bool EstGenreRessource(TypeGenreRubriqueConseil AGenre) {
  return EstGenreProfesseur(AGenre) || AGenre == RubClasseConseil || AGenre == RubSalleConseil;
}

// Answers Salle for whatever is neither teacher nor class, summons kinds included, so callers
// check EstGenreRessource first.
TypeGenreRessource GenreRessourceDeRubrique(TypeGenreRubriqueConseil AGenre) {
  if (EstGenreProfesseur(AGenre)) return Professeur;
  return AGenre == RubClasseConseil ? Classe : Salle;
}

// Never answers RubProfPrincipalConseil, as a link's resource kind does not tell main teachers
// apart; ParcourirParticipants makes that change afterwards.
TypeGenreRubriqueConseil GenreRubriqueDeRessource(TypeGenreRessource AGenre) {
  if (AGenre == Professeur) return RubProfesseurConseil;
  return AGenre == Classe ? RubClasseConseil : RubSalleConseil;
}

TypeGenreRubriqueConseil GenreRubriqueDeConvocation(TypeGenreConvocationConseil AGenre) {
  switch (AGenre) {
    case GCC_President: return RubPresidentConseil;
    case GCC_Eleve: return RubEleveConseil;
    case GCC_Responsable: return RubParentDEleveConseil;
    default: return RubAutreConseil;
  }
}

// Resource kinds fall into the default and come out as GCC_AutrePersonnel. EstGenreConvoque must
// be checked first, or a teacher's row could pass for the summons of a staff member who has the
// same number.
TypeGenreConvocationConseil GenreConvocationDeRubrique(TypeGenreRubriqueConseil AGenre) {
  switch (AGenre) {
    case RubPresidentConseil: return GCC_President;
    case RubEleveConseil: return GCC_Eleve;
    case RubParentDEleveConseil: return GCC_Responsable;
    default: return GCC_AutrePersonnel;
  }
}

bool EstGenreConvoque(TypeGenreRubriqueConseil AGenre) {
  return AGenre == RubPresidentConseil || AGenre == RubEleveConseil || AGenre == RubParentDEleveConseil ||
         AGenre == RubAutreConseil;
}

// The tables and queries a sheet reads, found on the school base.
struct TypeContexteFicheConseil {
  // The queries exist only on a TBaseXiDor. On another base their pointers stay null, which is why
  // they are tested before use, and the findings that depend on them are then left out.
  explicit TypeContexteFicheConseil(TBaseXi* ABase)
      : Conseils(TableDeBase<TXiConseilDeClasse>(ABase)),
        Cours(TableDeBase<TXiCours>(ABase)),
        Professeurs(TableDeBase<TXiProfesseur>(ABase)),
        Sessions(TableDeBase<TXiSessionConseil>(ABase)),
        Liens(TableDeBase<TXiRelationCoursRessource>(ABase)),
        Convocations(TableDeBase<TXiConvocationConseil>(ABase)),
        Indisponibilites(TableDeBase<TXiIndisponibiliteConseil>(ABase)),
        CoursGenants(TableDeBase<TXiCoursGenantSession>(ABase)) {
    const auto* Dor = dynamic_cast<TBaseXiDor*>(ABase);
    if (Dor) {
      RequetesConseils = Dor->Requetes<TRequetesConseils>();
      RequetesRessource = Dor->Requetes<TRequetesRessource>();
      RequetesParticipants = Dor->Requetes<TRequetesIndisponibiliteParticipantConseil>();
      RequetesSessions = Dor->Requetes<TRequetesSessionsConseil>();
      RequetesSubstituts = Dor->Requetes<TRequetesSubstituts>();
    }
  }
  TXiConseilDeClasse* Conseils;
  TXiCours* Cours;
  TXiProfesseur* Professeurs;
  TXiSessionConseil* Sessions;
  TXiRelationCoursRessource* Liens;
  TXiConvocationConseil* Convocations;
  TXiIndisponibiliteConseil* Indisponibilites;
  TXiCoursGenantSession* CoursGenants;
  TRequetesConseils* RequetesConseils = nullptr;
  TRequetesRessource* RequetesRessource = nullptr;
  TRequetesIndisponibiliteParticipantConseil* RequetesParticipants = nullptr;
  TRequetesSessionsConseil* RequetesSessions = nullptr;
  TRequetesSubstituts* RequetesSubstituts = nullptr;
};

// Places count from 0, and Cardinal is unsigned, so the upper bound is the only one to test.
bool PlaceDansFiche(const TypeFicheConseil& AFiche, Cardinal APlace) { return APlace < AFiche.NombrePlacesSession; }

// The teacher A comes before B in the teachers' order by name then first name.
bool ProfesseurAvant(const TypeContexteFicheConseil& C, Cardinal A, Cardinal B) {
  TypeProfesseur PA, PB;
  const bool LA = C.Professeurs->LireArticle(A, PA), LB = C.Professeurs->LireArticle(B, PB);
  // A teacher who cannot be read sorts after those who can, and two unreadable ones are equal, so
  // the order stays strict.
  if (!LA || !LB) return LA && !LB;
  if (PA.Nom != PB.Nom) return PA.Nom < PB.Nom;
  return PA.Prenom < PB.Prenom;
}

// Counts a participant in: an existing row of the same number and kind only has its counts raised,
// otherwise a row is inserted in order. The same person may hold several rows of different kinds.
// ANumero 0 makes the heading row of a kind.
void AjouterRubrique(const TypeContexteFicheConseil& C, TypeFicheConseil& F, Cardinal ANumero,
                     TypeGenreRubriqueConseil AGenre, Integer ACompte, bool AObligatoire) {
  for (TypeRubriqueConseil& R : F.ListeRubriques)
    if (R.NumeroRessource == ANumero && R.GenreRubriqueConseil == AGenre) {
      R.NombreConseilsAssocies += ACompte;
      if (AObligatoire) R.NombreConseilsObligatoires += ACompte;
      return;
    }
  TypeRubriqueConseil N;
  N.NumeroRessource = ANumero;
  N.GenreRubriqueConseil = AGenre;
  N.NombreConseilsAssocies = ACompte;
  N.NombreConseilsObligatoires = AObligatoire ? ACompte : 0;
  N.NombrePlacesRubrique = Integer(F.NombrePlacesSession);
  // Rounded up to whole 32-bit words: 100 places give 131 / 32 = 4 words, 96 places give 127 / 32
  // = 3.
  N.NombreBitsetsRubrique = (N.NombrePlacesRubrique + 31) / 32;
  size_t Position = F.ListeRubriques.size();
  // Looks for the first row of a later kind, which puts the new row last of its own kind. A plain
  // teacher goes before the first teacher who sorts after him: between B and D, C lands before D.
  // Heading rows are left out of the name test by their number 0, so the teachers' heading stays
  // above them. The scan compares from the second row on, so the first heading is never pushed
  // down; without a match the row is appended.
  for (size_t i = 0; i < F.ListeRubriques.size(); ++i) {
    if (i + 1 == F.ListeRubriques.size()) break;
    const TypeRubriqueConseil& Suivante = F.ListeRubriques[i + 1];
    if (Suivante.GenreRubriqueConseil > AGenre ||
        (AGenre == RubProfesseurConseil && Suivante.GenreRubriqueConseil == RubProfesseurConseil &&
         Suivante.NumeroRessource != 0 && ProfesseurAvant(C, ANumero, Suivante.NumeroRessource))) {
      Position = i + 1;
      break;
    }
  }
  F.ListeRubriques.insert(F.ListeRubriques.begin() + std::ptrdiff_t(Position), std::move(N));
  ++F.NombreRubriques;
  ++F.NombreRubriquesDuGenre[Integer(AGenre)];
  for (Integer k = Integer(AGenre) + 1; k < cNombreGenresRubriqueConseil; ++k) ++F.LignePremiereRubrique[k];
}

// Undoes one AjouterRubrique call, so it must be given the same count and the same obligatory
// flag. A participant without a row is ignored.
void RetirerRubrique(TypeFicheConseil& F, Cardinal ANumero, TypeGenreRubriqueConseil AGenre, Integer ACompte,
                     bool AObligatoire) {
  for (size_t i = 0; i < F.ListeRubriques.size(); ++i) {
    TypeRubriqueConseil& R = F.ListeRubriques[i];
    if (R.NumeroRessource != ANumero || R.GenreRubriqueConseil != AGenre) continue;
    R.NombreConseilsAssocies -= ACompte;
    if (AObligatoire) R.NombreConseilsObligatoires -= ACompte;
    // Heading rows, number 0, stay even without participants, since the insertion relies on them.
    // Once the row is erased R no longer refers to it, so nothing may read R between here and the
    // return.
    if (R.NombreConseilsAssocies <= 0 && R.NumeroRessource != 0) {
      F.ListeRubriques.erase(F.ListeRubriques.begin() + std::ptrdiff_t(i));
      --F.NombreRubriques;
      --F.NombreRubriquesDuGenre[Integer(AGenre)];
      for (Integer k = Integer(AGenre) + 1; k < cNombreGenresRubriqueConseil; ++k) --F.LignePremiereRubrique[k];
    }
    return;
  }
}

// The resource's largest number of links to the course in one week.
Integer NombreMaxRelationsParSemaine(const TypeContexteFicheConseil& C, Cardinal ACours, TypeGenreRessource AGenre,
                                     Cardinal ARessource) {
  // Two links over weeks 1 to 10 and 10 to 20 meet in week 10 and give 2; over weeks 1 to 10 and
  // 11 to 20 they give 1.
  Integer Max = 0;
  const TCardinalDynArray Liens = C.Liens->NumerosRelationsDeCoursEtRessource(ACours, AGenre, ARessource);
  for (Integer s = 1; s <= 52; ++s) {
    Integer N = 0;
    for (const Cardinal L : Liens)
      if (C.Liens->Relation(L).DomaineRelation.Contient(s)) ++N;
    Max = std::max(Max, N);
  }
  // Links that cover none of the 52 weeks still count for one, so a linked resource gets a row;
  // without a link the answer is 0.
  return std::max<Integer>(Max, Liens.empty() ? 0 : 1);
}

// The rubric kind and count of each participant of the council, given to AFaire.
template <class TFaire>
void ParcourirParticipants(const TypeContexteFicheConseil& C, Cardinal AConseil, Cardinal ACours, TFaire&& AFaire) {
  // Adding and removing a council both go through this traversal, and their counts cancel out only
  // if the links and summonses are the same both times. AFaire is called once per link, so a
  // resource with two links comes up twice.
  for (const Cardinal L : C.Liens->NumerosRelationsDeCours(ACours)) {
    const TypeRelationCoursRessource& R = C.Liens->Relation(L);
    TypeGenreRubriqueConseil Genre = GenreRubriqueDeRessource(R.GenreRessource);
    // Without RequetesConseils main teachers cannot be recognised and are listed as plain
    // teachers.
    if (R.GenreRessource == Professeur && C.RequetesConseils &&
        C.RequetesConseils->EstProfPrincipalDuConseil(R.NumeroRessource, AConseil))
      Genre = RubProfPrincipalConseil;
    AFaire(R.NumeroRessource, Genre, NombreMaxRelationsParSemaine(C, ACours, R.GenreRessource, R.NumeroRessource),
           bool(R.RessourceObligatoire));
  }
  for (const Cardinal N : C.Convocations->GetListeConvocationsDeConseil(AConseil)) {
    TypeConvocationConseil V;
    if (C.Convocations->LireArticle(N, V))
      AFaire(V.NumeroConvoque, GenreRubriqueDeConvocation(V.GenreConvoque), Integer(1), bool(V.EstObligatoire));
  }
}

// The council gives the number of its course, so the order of the two reads matters. False covers
// a missing council as well as a missing course, and the caller must then use neither record.
bool LireConseilEtCours(const TypeContexteFicheConseil& C, Cardinal AConseil, TypeConseilDeClasse& AConseilLu,
                        TypeCours& ACours) {
  return C.Conseils->LireArticle(AConseil, AConseilLu) && C.Cours->LireArticle(AConseilLu.NumeroCours, ACours);
}

void AjouterConseil(const TypeContexteFicheConseil& C, TypeFicheConseil& F, Cardinal AConseil) {
  TypeConseilDeClasse K;
  TypeCours Cours;
  if (!LireConseilEtCours(C, AConseil, K, Cours)) return;
  // A council already on the sheet is ignored; adding it again would double the counts of its
  // participants and the durations.
  if (std::find(F.Conseils.begin(), F.Conseils.end(), AConseil) != F.Conseils.end()) return;
  // The first council sets the durations and the next ones add to them, so this test must come
  // before the push_back below.
  if (F.Conseils.empty()) {
    F.DureeDesCours = Cours.Duree;
    if (Cours.EstExtrait) F.DureeSelection = Integer(Cours.Duree);
  } else {
    F.DureeDesCours += Cours.Duree;
    if (Cours.EstExtrait) F.DureeSelection += Integer(Cours.Duree);
  }
  F.Conseils.push_back(AConseil);
  ParcourirParticipants(C, AConseil, K.NumeroCours,
                        [&](Cardinal N, TypeGenreRubriqueConseil G, Integer Compte, bool Obligatoire) {
                          AjouterRubrique(C, F, N, G, Compte, Obligatoire);
                        });
}

// Bit APlace % 32 of word APlace / 32: place 40 is bit 8 of word 1. A place beyond the words is
// dropped here and read as absent by BitPresent.
void SetBit(std::vector<Cardinal>& ABits, Cardinal APlace) {
  if (APlace / 32 < ABits.size()) ABits[APlace / 32] |= Cardinal(1) << (APlace % 32);
}
bool BitPresent(const std::vector<Cardinal>& ABits, Cardinal APlace) {
  return APlace / 32 < ABits.size() && (ABits[APlace / 32] >> (APlace % 32) & 1) != 0;
}

// The places of the session where a lesson of the resource (or of an associated one) hinders.
void RemplirCoursPrioritaires(const TypeContexteFicheConseil& C, const TypeFicheConseil& F, TypeRubriqueConseil& R) {
  // Without these queries, or without a readable session, CoursPrioritaires is left as it is;
  // callers pass it empty.
  if (!C.RequetesSessions || !C.RequetesRessource) return;
  TypeSessionConseil Session;
  if (!C.Sessions->LireArticle(F.NumeroSessionFiche, Session)) return;
  const TypeDomaine Semaines = C.RequetesSessions->DomaineDeSession(F.NumeroSessionFiche);
  const TypeGenreRessource Genre = GenreRessourceDeRubrique(R.GenreRubriqueConseil);
  const TypeStatutsCours Statuts{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                 EnseignementPermanence};
  // Councils are taken out of the causes because a council in the way is reported by its own
  // finding. A lesson made unavailable by one must still count as hindering.
  const CausesIndisponibilite Causes = CausesIndisponibilite(ToutesCauses & ~CausesConseils);
  const auto Ajouter = [&](Cardinal APlace) {
    if (!PlaceDansFiche(F, APlace)) return;
    // Keeps the list sorted and free of duplicates, since several lessons can cover one place. The
    // binary searches in Recalculer and DiagnosticDePlacement depend on that order.
    const auto Ou = std::lower_bound(R.CoursPrioritaires.begin(), R.CoursPrioritaires.end(), APlace);
    if (Ou == R.CoursPrioritaires.end() || *Ou != APlace) R.CoursPrioritaires.insert(Ou, APlace);
  };
  const TypeListeGenreRessourceEtNumero Ressources =
      C.RequetesRessource->RessourcesAssociees(Genre, R.NumeroRessource, false, false, Genre != Salle, true);
  for (const TypeGenreRessourceEtNumero& X : Ressources.GetTableau()) {
    for (const Cardinal N : C.Liens->CoursDeRessourceFiltres(X.Genre, X.Numero, Statuts, Semaines, {}, false)) {
      TypeCours Cours;
      // Parent courses are passed over, as are lessons that cannot be read.
      if (!C.Cours->LireArticle(N, Cours) || Cours.Parente == CoursPere) continue;
      // Only a lesson with the obligatory priority for this session hinders; the others leave its
      // places free.
      if (C.CoursGenants->GetPrioriteCoursGenant(N, F.NumeroSessionFiche) != pcgObligatoire) continue;
      for (const TypePlaceEtDuree& P : C.RequetesSessions->PlacementsDansSession(F.NumeroSessionFiche,
                                                                                 C.Cours->GetPlacement(N))) {
        // The test is made per placement, on its own domain: a lesson may be unavailable in some
        // weeks and still hinder in the others.
        if (C.RequetesSubstituts && C.RequetesSubstituts->EstCoursIndisponibleSurDomaine(N, P.Domaine, Causes)) continue;
        for (Cardinal p = P.Place; p < P.Place + P.Duree && p < F.NombrePlacesSession; ++p) Ajouter(p);
      }
    }
  }
}

// The councils of the session that take the rubric's participant, and its unavailable places.
void OccupationRubrique(const TypeContexteFicheConseil& C, TypeFicheConseil& F, TypeRubriqueConseil& R) {
  // Fills VoeuxRubrique with the unavailable places and KRTRubrique with the councils found at
  // each place. Both must already be sized for the session, as Recalculer and
  // DiagnosticProfesseurAuConseil do, because KRTRubrique is indexed without a check.
  const Cardinal S = F.NumeroSessionFiche;
  TCardinalDynArray ConseilsPris;
  const auto Voeux = [&](TypeParticipantConseil AGenre) {
    if (C.RequetesParticipants) C.RequetesParticipants->MarquerPlacesIndisponibles(S, AGenre, R.NumeroRessource, R.VoeuxRubrique);
  };
  const auto Convoques = [&](TypeGenresConvocationConseil AGenres) {
    if (C.RequetesConseils)
      ConseilsPris = C.RequetesConseils->ListeConseilsDeConvoqueDansSession(S, AGenres, R.NumeroRessource, false);
  };
  switch (R.GenreRubriqueConseil) {
    case RubProfPrincipalConseil:
    case RubProfesseurConseil:
      Voeux(PC_Professeur);
      if (C.RequetesConseils)
        ConseilsPris = C.RequetesConseils->ListeConseilsDeRessourceDansSession(S, Professeur, R.NumeroRessource, false);
      break;
    case RubSalleConseil:
      if (C.RequetesConseils)
        ConseilsPris = C.RequetesConseils->ListeConseilsDeRessourceDansSession(S, Salle, R.NumeroRessource, false);
      break;
    case RubClasseConseil:
      // A class has no wishes of its own and no councils are looked up for it: its row takes over
      // the unavailable places of the council. Those flags must therefore be set in Impossibilites
      // before this runs.
      F.NumerosClassesConseil.push_back(R.NumeroRessource);
      for (Cardinal p = 0; p < F.NombrePlacesSession; ++p)
        if (F.Impossibilites[p] & cConseilIndisponible) SetBit(R.VoeuxRubrique, p);
      break;
    case RubPresidentConseil:
    case RubAutreConseil:
      Voeux(PC_Personnel);
      // President and other staff share one lookup, so somebody who presides over one council and
      // merely attends another is found busy in both.
      Convoques({GCC_President, GCC_AutrePersonnel});
      break;
    case RubEleveConseil:
      Voeux(PC_Eleve);
      Convoques({GCC_Eleve});
      break;
    case RubParentDEleveConseil:
      Voeux(PC_Responsable);
      Convoques({GCC_Responsable});
      break;
  }
  for (const Cardinal K : ConseilsPris) {
    TypeConseilDeClasse Conseil;
    TypeCours Cours;
    // Councils not yet placed hold no place, and one that cannot be read is skipped.
    if (!LireConseilEtCours(C, K, Conseil, Cours) || !EstCoursPlace(Cours)) continue;
    // The span is half open and cut at the session's end: place 10 with a duration of 3 fills 10,
    // 11 and 12. A council is listed once per place even if the lookup returns it twice.
    for (Cardinal p = Cours.Place; p < Cours.Place + Cours.Duree && p < F.NombrePlacesSession; ++p) {
      std::vector<Cardinal>& Ici = R.KRTRubrique[p];
      if (std::find(Ici.begin(), Ici.end(), K) == Ici.end()) Ici.push_back(K);
    }
  }
}

// Whether another council than the sheet's occupies the rubric at place p.
bool AutreConseilIci(const TypeFicheConseil& F, const TypeRubriqueConseil& R, Cardinal p) {
  // KRTRubrique can also hold the sheet's own councils, which must not count as a conflict with
  // themselves.
  for (const Cardinal K : R.KRTRubrique[p])
    if (std::find(F.Conseils.begin(), F.Conseils.end(), K) == F.Conseils.end()) return true;
  return false;
}

// Here one obligatory link is enough, whichever of the teacher's links to that council carries it.
// A council that cannot be read blocks nothing.
bool ProfObligatoireDansAutreConseil(const TypeContexteFicheConseil& C, const TypeFicheConseil& F,
                                     const TypeRubriqueConseil& R, Cardinal p) {
  for (const Cardinal K : R.KRTRubrique[p]) {
    if (std::find(F.Conseils.begin(), F.Conseils.end(), K) != F.Conseils.end()) continue;
    TypeConseilDeClasse Conseil;
    if (!C.Conseils->LireArticle(K, Conseil)) continue;
    for (const Cardinal L : C.Liens->NumerosRelationsDeCoursEtRessource(Conseil.NumeroCours, Professeur, R.NumeroRessource))
      if (C.Liens->Relation(L).RessourceObligatoire) return true;
  }
  return false;
}

// Works in three stages: the councils' own unavailabilities, then what each participant has at
// each place, then the findings drawn from both. The session number must be set and the vectors
// sized by InitialiserFicheConseil. A sheet of session 0 is left untouched.
void Recalculer(const TypeContexteFicheConseil& C, TypeFicheConseil& F) {
  if (F.NumeroSessionFiche == 0) return;
  const Cardinal N = F.NombrePlacesSession;
  std::fill(F.Impossibilites.begin(), F.Impossibilites.end(), 0);
  bool AvecRubriques = false;
  for (const TypeRubriqueConseil& R : F.ListeRubriques) AvecRubriques = AvecRubriques || R.NumeroRessource != 0;
  if (AvecRubriques) {
    bool Premier = true;
    for (const Cardinal K : F.Conseils) {
      std::vector<bool> Indisponible(N, false);
      for (const Cardinal I : C.Indisponibilites->GetListeIndisponibilitesDeConseil(K)) {
        TypeIndisponibiliteConseil U;
        if (!C.Indisponibilites->LireArticle(I, U)) continue;
        // PlaceFin belongs to the range, unlike the end of a course's span.
        for (Cardinal p = U.PlaceDebut; p <= U.PlaceFin && p < N; ++p) Indisponible[p] = true;
      }
      for (Cardinal p = 0; p < N; ++p) {
        Cardinal& Cellule = F.Impossibilites[p];
        if (Indisponible[p]) {
          // After the last council, cConseilIndisponible means that at least one council is
          // unavailable here and cTousConseilsIndisponibles that all are. Only the first council
          // can set the second flag, and one available council removes it. For example,
          // unavailable then available leaves only the first flag; available then unavailable sets
          // only the first flag.
          if (!(Cellule & (cConseilIndisponible | cTousConseilsIndisponibles))) {
            Cellule |= cConseilIndisponible;
            if (Premier) Cellule |= cTousConseilsIndisponibles;
          }
        } else {
          Cellule &= ~cTousConseilsIndisponibles;
        }
      }
      Premier = false;
    }
  }
  F.NumerosClassesConseil.clear();
  // With no council or several, the work ends here: only the flags above are brought up to date,
  // not the rows' findings or the counts of busy teachers.
  if (F.Conseils.size() != 1) return;
  for (Cardinal& Cellule : F.Impossibilites) Cellule &= cMasqueDrapeauxImpossibilite;
  for (TypeRubriqueConseil& R : F.ListeRubriques) {
    if (R.NumeroRessource == 0) continue;
    // Sized and emptied before OccupationRubrique, which only adds to them; councils and wishes of
    // an earlier calculation would otherwise remain.
    R.KRTRubrique.assign(size_t(R.NombrePlacesRubrique), {});
    R.VoeuxRubrique.assign(size_t(R.NombreBitsetsRubrique), 0);
    R.CoursPrioritaires.clear();
    OccupationRubrique(C, F, R);
    // The class row is kept out: its unavailable places come from the council itself and are
    // already flagged.
    if (R.GenreRubriqueConseil != RubClasseConseil)
      for (Cardinal p = 0; p < N && p < R.KRTRubrique.size(); ++p) {
        // Adds one to the counter held in the low bits and keeps the flags as they are: the two
        // masks stop a carry from running into the flags. The counter gives the number of rows
        // with a council at this place, the sheet's own included.
        if (!R.KRTRubrique[p].empty()) F.Impossibilites[p] = (F.Impossibilites[p] & cMasqueDrapeauxImpossibilite) |
                                                             ((F.Impossibilites[p] + 1) & cMasqueCompteurImpossibilite);
        if (BitPresent(R.VoeuxRubrique, p)) F.Impossibilites[p] |= cParticipantIndisponible;
      }
    // Summoned people are not resources of a course, so no lessons are looked up for them and
    // their CoursPrioritaires stays empty.
    if (EstGenreRessource(R.GenreRubriqueConseil)) RemplirCoursPrioritaires(C, F, R);
  }
  F.DiagnosticFiche.assign(N, {});
  F.NombreProfsOccupes.assign(N, 0);
  F.NombreProfsOccupesBloquant.assign(N, 0);
  for (TypeRubriqueConseil& R : F.ListeRubriques) {
    if (R.NumeroRessource == 0) continue;
    R.DiagnosticRubrique.assign(N, {});
    const TypeGenreRubriqueConseil G = R.GenreRubriqueConseil;
    for (Cardinal p = 0; p < N && p < R.KRTRubrique.size(); ++p) {
      TypeDiagnosticsConseil D;
      const bool Genant = std::binary_search(R.CoursPrioritaires.begin(), R.CoursPrioritaires.end(), p);
      const bool Ailleurs = AutreConseilIci(F, R, p);
      const bool Indisponible = BitPresent(R.VoeuxRubrique, p);
      if (Genant) D.Inclure(DCoursGenant);
      // The finding depends on who is busy: DConseilProf for teachers, DConseilAutre for other
      // staff, DConseil for the remaining kinds.
      if (Ailleurs) D.Inclure(EstGenreProfesseur(G) ? DConseilProf : G == RubAutreConseil ? DConseilAutre : DConseil);
      if (Indisponible) {
        D.Inclure(DIndisponible);
        // For these kinds an unavailability also counts as being in council; for a president, a
        // class or a room it stays a plain DIndisponible.
        if (EstGenreProfesseur(G) || G == RubEleveConseil || G == RubParentDEleveConseil || G == RubAutreConseil)
          D.Inclure(DConseilProf);
      }
      if (EstGenreProfesseur(G)) {
        // A teacher adds at most one to one of the two counts per place. If he is obligatory in
        // the sheet's council, he blocks when unavailable, hindered by a lesson or obligatory in
        // another council too; another council where he is optional only makes him busy. If he is
        // optional here, any of these reasons only makes him busy.
        if (R.NombreConseilsObligatoires > 0) {
          if ((Ailleurs && ProfObligatoireDansAutreConseil(C, F, R, p)) || Indisponible || Genant)
            ++F.NombreProfsOccupesBloquant[p];
          else if (Ailleurs)
            ++F.NombreProfsOccupes[p];
        } else if (Ailleurs || Indisponible || Genant) {
          ++F.NombreProfsOccupes[p];
        }
      }
      R.DiagnosticRubrique[p] = D;
      // The sheet's cell is the union of its rows' cells, so it tells that a finding exists at the
      // place but not whose it is.
      F.DiagnosticFiche[p] = F.DiagnosticFiche[p] | D;
    }
  }
}

// Whether the person's summons to council K (looked for as the rubric's kinds ask) is obligatory.
bool ConvocationObligatoire(const TypeContexteFicheConseil& C, const TypeRubriqueConseil& R, Cardinal K) {
  // A president may be summoned elsewhere as other staff and the reverse, so both kinds are tried.
  // The first summons found decides, president first.
  std::vector<TypeGenreConvocationConseil> Genres;
  if (R.GenreRubriqueConseil == RubPresidentConseil || R.GenreRubriqueConseil == RubAutreConseil)
    Genres = {GCC_President, GCC_AutrePersonnel};
  else
    Genres = {GenreConvocationDeRubrique(R.GenreRubriqueConseil)};
  for (const TypeGenreConvocationConseil G : Genres) {
    const Cardinal N = C.Convocations->GetNumeroConvocation(G, R.NumeroRessource, K);
    TypeConvocationConseil V;
    if (N != 0 && C.Convocations->LireArticle(N, V)) return V.EstObligatoire;
  }
  return false;
}

// The findings of every place of the council's span (from its course's place, within the
// rubric's places) for the rubric's participant, OR-ed into ACellule: unavailable, a hindering
// lesson, another council there (locked or not, and whether the participant is obligatory in it).
void DiagnosticDePlacement(const TypeContexteFicheConseil& C, const TypeRubriqueConseil& R, Cardinal AConseil,
                           const TypeCours& ACours, Cardinal ANombrePlaces, TypeDiagnosticsConseil& ACellule) {
  // ACellule is only added to, so the caller must clear it first. The span is cut at the rubric's
  // places and at the size of KRTRubrique.
  for (Cardinal q = ACours.Place; q < ACours.Place + ACours.Duree && q < ANombrePlaces && q < R.KRTRubrique.size(); ++q) {
    if (BitPresent(R.VoeuxRubrique, q)) ACellule.Inclure(DIndisponible);
    if (std::binary_search(R.CoursPrioritaires.begin(), R.CoursPrioritaires.end(), q)) ACellule.Inclure(DCoursGenant);
    for (const Cardinal Autre : R.KRTRubrique[q]) {
      TypeConseilDeClasse A;
      TypeCours CA;
      // The council being examined is excluded by its number, not through the sheet's list, so
      // this also works with a sheet that lists no council.
      if (Autre == AConseil || !LireConseilEtCours(C, Autre, A, CA)) continue;
      ACellule.Inclure(CA.Etat == Impose ? DConseilVerrouille : DConseil);
      bool Obligatoire = false;
      if (EstGenreRessource(R.GenreRubriqueConseil)) {
        const TCardinalDynArray Liens = C.Liens->NumerosRelationsDeCoursEtRessource(
            A.NumeroCours, GenreRessourceDeRubrique(R.GenreRubriqueConseil), R.NumeroRessource);
        // The first link alone decides here, where ProfObligatoireDansAutreConseil looks at all of
        // them.
        Obligatoire = !Liens.empty() && C.Liens->Relation(Liens.front()).RessourceObligatoire;
      } else if (EstGenreConvoque(R.GenreRubriqueConseil)) {
        Obligatoire = ConvocationObligatoire(C, R, Autre);
      }
      if (Obligatoire) ACellule.Inclure(DConseilObligatoire);
    }
  }
}

// Starts from a blank sheet, so a council that cannot be read leaves it empty, without session or
// places.
void Charger(const TypeContexteFicheConseil& C, TypeFicheConseil& F, Cardinal AConseil, TBaseXi* ABase) {
  F = TypeFicheConseil{};
  TypeConseilDeClasse K;
  TypeCours Cours;
  if (!LireConseilEtCours(C, AConseil, K, Cours)) return;
  TypeSessionConseil Session;
  const bool SessionExiste = C.Sessions->LireArticle(K.NumeroSession, Session);
  // The council's day is found by dividing by the day's length: a session without one is refused.
  if (SessionExiste && Session.DureeParJour == 0) LeverModificationImpossible(C.Sessions);
  InitialiserFicheConseil(ABase, F, K.NumeroSession);
  AjouterConseilALaFiche(ABase, F, AConseil, true);
  if (F.Conseils.size() != 1) return;
  const Cardinal N = F.NombrePlacesSession;
  // The maximum of councils, compared by places only.
  F.DepassementNbMaxConseils = false;
  if (SessionExiste && Session.NbMaxConseils > 0) {
    // Counts down the other councils whose span overlaps this one. With a maximum of 2, the first
    // takes Reste to 1 and the second to 0: this council would be the third, so the maximum is
    // exceeded. A maximum of 0 sets no limit.
    Cardinal Reste = Session.NbMaxConseils;
    for (const Cardinal Autre : C.Conseils->GetListeConseilsDeSession(K.NumeroSession)) {
      TypeConseilDeClasse A;
      TypeCours CA;
      if (!LireConseilEtCours(C, Autre, A, CA) || A.NumeroCours == K.NumeroCours) continue;
      // Half-open spans: a council that ends at place 8 does not overlap one that starts at 8.
      if (CA.Place < Cours.Place + Cours.Duree && Cours.Place < CA.Place + CA.Duree && --Reste == 0) {
        F.DepassementNbMaxConseils = true;
        break;
      }
    }
  }
  // Protects the indexing by Cours.Place below; a council placed past the session's end gets no
  // gathered cell.
  if (!PlaceDansFiche(F, Cours.Place)) return;
  for (TypeRubriqueConseil& R : F.ListeRubriques) {
    if (R.NumeroRessource == 0) continue;
    if (R.DiagnosticRubrique.size() != N) {
      R.DiagnosticRubrique.assign(N, {});
    } else if (SessionExiste) {
      // First place of the council's day: with 20 places a day, place 47 gives 47 / 20 * 20 = 40,
      // and cells 40 to 59 are cleared. The findings Recalculer left there would otherwise mix
      // with those of the placement; other days keep theirs.
      const Cardinal Jour = (Cours.Place / Session.DureeParJour) * Session.DureeParJour;
      for (Cardinal p = Jour; p < Jour + Session.DureeParJour && p < N; ++p) R.DiagnosticRubrique[p] = {};
    }
    // One cell receives the findings of the whole span: for a council at place 12 lasting 4
    // places, cell 12 tells what was found from 12 to 15.
    DiagnosticDePlacement(C, R, AConseil, Cours, N, R.DiagnosticRubrique[Cours.Place]);
  }
}

// A teacher's cell at the council's place, as a sheet loaded for the council gives it, worked out
// from his own rubric alone: that cell, cleared with its day before the placement findings are
// OR-ed in, depends only on his other councils of the session, his unavailabilities and his
// hindering lessons, so the other participants' rubrics and the sheet's recount are not built.
// Either teacher rubric (main teacher or not) gives the same findings. The teacher is a resource
// of the council's course (the caller sees to it).
TypeDiagnosticsConseil DiagnosticProfesseurAuConseil(const TypeContexteFicheConseil& C, Cardinal AProfesseur,
                                                     TypeDiagnosticsConseil AContraintes, Cardinal AConseil) {
  TypeConseilDeClasse K;
  TypeCours Cours;
  if (!LireConseilEtCours(C, AConseil, K, Cours) || !EstCoursPlace(Cours)) return {};
  TypeSessionConseil Session;
  const bool SessionExiste = C.Sessions->LireArticle(K.NumeroSession, Session);
  // As the sheet's loading: a session without a day's length is refused.
  if (SessionExiste && Session.DureeParJour == 0) LeverModificationImpossible(C.Sessions);
  // A bare sheet with only the session and its places. That is enough because the teacher branch
  // of OccupationRubrique reads neither Conseils nor Impossibilites.
  TypeFicheConseil F;
  F.NumeroSessionFiche = K.NumeroSession;
  F.NombrePlacesSession = SessionExiste ? Session.PlacesDansSession : 0;
  // Without a session the sheet works out no rubric; a place past the session's has no cell.
  if (F.NumeroSessionFiche == 0 || !PlaceDansFiche(F, Cours.Place)) return {};
  TypeRubriqueConseil R;
  R.NumeroRessource = AProfesseur;
  R.GenreRubriqueConseil = RubProfesseurConseil;
  R.NombrePlacesRubrique = Integer(F.NombrePlacesSession);
  R.NombreBitsetsRubrique = (R.NombrePlacesRubrique + 31) / 32;
  R.KRTRubrique.assign(size_t(R.NombrePlacesRubrique), {});
  R.VoeuxRubrique.assign(size_t(R.NombreBitsetsRubrique), 0);
  // Both fill R and must come before DiagnosticDePlacement, which only reads it.
  OccupationRubrique(C, F, R);
  RemplirCoursPrioritaires(C, F, R);
  TypeDiagnosticsConseil Cellule;
  DiagnosticDePlacement(C, R, AConseil, Cours, F.NombrePlacesSession, Cellule);
  return Cellule & AContraintes;
}

// The cell at the council's place of the first rubric ATrouver accepts, restricted; the sheet
// then emptied and freed, also when the search raises.
template <class TTrouver>
TypeDiagnosticsConseil LireDiagnostic(TBaseXi* ABase, Cardinal AConseil, TypeDiagnosticsConseil AContraintes,
                                      TTrouver&& ATrouver) {
  const TypeContexteFicheConseil C(ABase);
  TypeConseilDeClasse K;
  TypeCours Cours;
  // An unplaced council has no cell to read, so the answer is empty and the sheet is not built.
  if (!LireConseilEtCours(C, AConseil, K, Cours) || !EstCoursPlace(Cours)) return {};
  TypeFicheConseil F;
  TypeDiagnosticsConseil Resultat;
  try {
    Charger(C, F, AConseil, ABase);
    for (const TypeRubriqueConseil& R : F.ListeRubriques)
      if (R.NumeroRessource != 0 && ATrouver(R)) {
        // The result is copied out here because the council's removal below erases the rows.
        if (Cours.Place < R.DiagnosticRubrique.size()) Resultat = R.DiagnosticRubrique[Cours.Place] & AContraintes;
        break;
      }
  } catch (...) {
    LibererFicheConseil(F);
    throw;
  }
  // The sheet holds this council alone, so the removal leaves it empty and returns before its
  // recalculation, despite the true passed.
  RetirerConseilDeLaFiche(ABase, F, AConseil, true);
  LibererFicheConseil(F);
  return Resultat;
}

}  // namespace

// Drops whatever the sheet held, then sizes it for the session; a session that cannot be read
// gives 0 places. The heading rows come last because AjouterRubrique copies NombrePlacesSession
// into each row.
void InitialiserFicheConseil(TBaseXi* ABase, TypeFicheConseil& AFiche, Cardinal ASession) {
  const TypeContexteFicheConseil C(ABase);
  LibererFicheConseil(AFiche);
  TypeSessionConseil Session;
  AFiche.NombrePlacesSession = C.Sessions->LireArticle(ASession, Session) ? Session.PlacesDansSession : 0;
  AFiche.NumeroSessionFiche = ASession;
  AFiche.Impossibilites.assign(AFiche.NombrePlacesSession, 0);
  // Lines are counted from 1, and the headings added below push the later kinds down. These values
  // must be set first, since AjouterRubrique only increments them.
  for (Integer k = 0; k < cNombreGenresRubriqueConseil; ++k) {
    AFiche.NombreRubriquesDuGenre[k] = 0;
    AFiche.LignePremiereRubrique[k] = 1;
  }
  for (Integer k = 0; k < cNombreGenresRubriqueConseil; ++k)
    AjouterRubrique(C, AFiche, 0, TypeGenreRubriqueConseil(k), 1, false);
}

// Nothing is recalculated when the council was refused, being unreadable or already there. With
// ARecalculer false, several councils can be added before one RecalculerFicheConseil.
void AjouterConseilALaFiche(TBaseXi* ABase, TypeFicheConseil& AFiche, Cardinal AConseil, bool ARecalculer) {
  const TypeContexteFicheConseil C(ABase);
  const size_t Avant = AFiche.Conseils.size();
  AjouterConseil(C, AFiche, AConseil);
  if (ARecalculer && AFiche.Conseils.size() != Avant) Recalculer(C, AFiche);
}

void RetirerConseilDeLaFiche(TBaseXi* ABase, TypeFicheConseil& AFiche, Cardinal AConseil, bool ARecalculer) {
  const TypeContexteFicheConseil C(ABase);
  const auto Ou = std::find(AFiche.Conseils.begin(), AFiche.Conseils.end(), AConseil);
  TypeConseilDeClasse K;
  TypeCours Cours;
  // A council that can no longer be read stays on the sheet, as its participants and duration
  // could not be taken off.
  if (Ou == AFiche.Conseils.end() || !LireConseilEtCours(C, AConseil, K, Cours)) return;
  ParcourirParticipants(C, AConseil, K.NumeroCours,
                        [&](Cardinal N, TypeGenreRubriqueConseil G, Integer Compte, bool Obligatoire) {
                          RetirerRubrique(AFiche, N, G, Compte, Obligatoire);
                        });
  // Ou is still valid here: the traversal changes the rows only, not the list of councils.
  AFiche.Conseils.erase(Ou);
  if (AFiche.Conseils.empty()) {
    AFiche.DureeDesCours = 0;
    return;
  }
  AFiche.DureeDesCours -= Cours.Duree;
  if (Cours.EstExtrait) AFiche.DureeSelection -= Integer(Cours.Duree);
  // When this brings the sheet back to one council, the recalculation works out the rows' findings
  // again.
  if (ARecalculer) Recalculer(C, AFiche);
}

void RecalculerFicheConseil(TBaseXi* ABase, TypeFicheConseil& AFiche) { Recalculer(TypeContexteFicheConseil(ABase), AFiche); }

void ChargerFicheConseil(TBaseXi* ABase, TypeFicheConseil& AFiche, Cardinal AConseil) {
  Charger(TypeContexteFicheConseil(ABase), AFiche, AConseil, ABase);
}

// Session and number of places outlive the emptying, so they are saved before the assignment wipes
// them.
void LibererFicheConseil(TypeFicheConseil& AFiche) {
  const Cardinal Session = AFiche.NumeroSessionFiche, Places = AFiche.NombrePlacesSession;
  AFiche = TypeFicheConseil{};
  AFiche.NumeroSessionFiche = Session;
  AFiche.NombrePlacesSession = Places;
}

TypeDiagnosticsConseil DiagnosticConvoqueAuConseil(TBaseXi* ABase, TypeGenreConvocationConseil AGenre, Cardinal APersonne,
                                                   TypeDiagnosticsConseil AContraintes, Cardinal AConseil) {
  return LireDiagnostic(ABase, AConseil, AContraintes, [&](const TypeRubriqueConseil& R) {
    // The first test is needed because GenreConvocationDeRubrique turns resource rows into other
    // staff.
    return EstGenreConvoque(R.GenreRubriqueConseil) && GenreConvocationDeRubrique(R.GenreRubriqueConseil) == AGenre &&
           R.NumeroRessource == APersonne;
  });
}

TypeDiagnosticsConseil DiagnosticRessourceAuConseil(TServicesBaseTransactionnel* AService, TypeGenreRessource AGenre,
                                                    Cardinal ARessource, TypeDiagnosticsConseil AContraintes,
                                                    Cardinal AConseil, bool AObligatoire) {
  TBaseXi* Base = AService->BaseXi();
  const TypeContexteFicheConseil C(Base);
  TypeConseilDeClasse K;
  TypeCours Cours;
  // Leaves before a transaction is opened, so there is nothing to undo.
  if (!LireConseilEtCours(C, AConseil, K, Cours)) return {};
  const auto Trouver = [&](const TypeRubriqueConseil& R) {
    // The first test keeps out summons rows, which GenreRessourceDeRubrique would turn into rooms.
    return EstGenreRessource(R.GenreRubriqueConseil) && GenreRessourceDeRubrique(R.GenreRubriqueConseil) == AGenre &&
           R.NumeroRessource == ARessource;
  };
  const auto Lire = [&] {
    // Teachers take the short way from their own row; classes and rooms need the loaded sheet,
    // where Trouver picks the row.
    return AGenre == Professeur ? DiagnosticProfesseurAuConseil(C, ARessource, AContraintes, AConseil)
                                : LireDiagnostic(Base, AConseil, AContraintes, Trouver);
  };
  // A resource already linked is read as it stands, and AObligatoire then has no effect: it serves
  // only for the temporary link.
  if (!C.Liens->NumerosRelationsDeCoursEtRessource(K.NumeroCours, AGenre, ARessource).empty()) return Lire();
  // A temporary link, in a level that is always rolled back: nothing of it stays in the base nor
  // reaches the file or another client. Without a transaction manager it is deleted instead.
  const TRef<ITransactionBase> T = AService->DebuterTransaction();
  Cardinal Temporaire = 0;
  // Runs exactly once, on the normal path or on the raising one. Temporaire is still 0 if the
  // creation itself raised, so there is then no link to delete.
  const auto Defaire = [&] {
    if (T)
      T->Annuler();
    else if (Temporaire != 0 && C.Liens->ArticleExiste(Temporaire))
      C.Liens->Supprimer(Temporaire);
  };
  TypeDiagnosticsConseil Resultat;
  try {
    // The link must exist before Lire: loading the sheet makes rows from the course's links, so a
    // class or room without one would have no row and an empty answer.
    Temporaire = CreerArticleVide(C.Liens, [&](TypeRelationCoursRessource& R) {
      R.NumeroCours = K.NumeroCours;
      R.NumeroRessource = ARessource;
      R.GenreRessource = AGenre;
      R.DomaineRelation = DomaineAnneeComplete;
      R.RessourceObligatoire = AObligatoire;
    });
    Resultat = Lire();
  } catch (...) {
    Defaire();
    throw;
  }
  // Resultat is already a plain copy, so undoing the link does not affect the answer.
  Defaire();
  return Resultat;
}

}  // namespace qv
