/*
 * Computes where and when courses really take place, and compares, counts and lists them. A child
 * course stores its place as an offset, so placement queries go through PlaceReelle, which reads
 * the father, and EtatReel climbs the fathers to find the state that counts. Overlaps between
 * sisters are worked out on the offsets alone, since they share one father. Some methods treat a
 * missing course as a normal answer, while those built on Lire or LireArticleExistant raise an
 * exception, so callers must pick the one that suits them.
 */
#include "school/tables/teaching/TableDor_Cours.h"

#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/lists/TableDor_LibelleCours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/parameters/ParametresDor_Annee.h"

namespace qv {

TCardinalDynArray TXiCours::NumerosCoursFils(Cardinal ANumeroPere) const {
  TypeCours LCle{};
  LCle.StatutCours = EnseignementNormal;
  LCle.Parente = CoursFils;
  LCle.NumeroCoursPere = ANumeroPere;
  // All three key fields must match, so children of another status are left out, also for
  // CoursFreresChevauchants, which takes its sisters from here.
  return ListeNumerosDeCle(FIndexStatutParentePere, LCle, 3);
}

Cardinal TXiCours::PlaceReelle(const TypeCours& ACours) const {
  if (ACours.Parente != CoursFils) return ACours.Place;
  TypeCours LPere;
  LireArticleExistant(ACours.NumeroCoursPere, LPere);
  // With a father placed at 20 and an offset of 3, the result is 23; while the father is neither
  // imposed nor placed, the offset is ignored and the result is 20.
  return LPere.Etat == Impose || LPere.Etat == Pose ? LPere.Place + ACours.Place : LPere.Place;
}

Cardinal TXiCours::PlaceReelleDeCours(Cardinal ANumero) const { return PlaceReelle(Lire(ANumero)); }

Cardinal TXiCours::NumeroCoursPereDe(Cardinal ANumero) const { return Lire(ANumero).NumeroCoursPere; }

void TXiCours::LireCoursPere(Cardinal ANumero, TypeCours& APere) const {
  LireArticleExistant(NumeroCoursPereDe(ANumero), APere);
}

TypeStatutCours TXiCours::StatutDeCours(Cardinal ANumero) const {
  TypeCours L;
  return LireArticle(ANumero, L) ? L.StatutCours : EnseignementNormal;
}

void TXiCours::InitialiserContenu(TypeCours& AEnregistrement) {
  // The inherited initialisation must come first, or it would undo the references set below. Each
  // table may be absent, in which case its field keeps the inherited value.
  TXiCours_Base::InitialiserContenu(AEnregistrement);
  if (FMatieres) AEnregistrement.NumeroMatiere = FMatieres->NumeroMatiereVide();
  if (FPonderations) AEnregistrement.NumeroPonderation = FPonderations->NumeroPonderationPrincipale();
  if (FAlternances) AEnregistrement.NumeroAlternance = FAlternances->NumeroAlternanceVide();
  if (FModalites) AEnregistrement.NumeroModalite = FModalites->NumeroModaliteCG();
}

TypePlaceEtDuree TXiCours::GetPlacement(Cardinal ANumero) const {
  TypeCours L;
  if (!LireArticle(ANumero, L)) return {};
  // The place is the real one, but duration, period and weeks are the course's own. A child whose
  // father is missing still raises here, through PlaceReelle.
  return {PlaceReelle(L), L.Duree, L.Periode, L.DomaineCours};
}

TypeDomaine TXiCours::GetDomaineCours(Cardinal ANumero) const {
  TypeCours L;
  return LireArticle(ANumero, L) ? L.DomaineCours : TypeDomaine();
}

TypeDomaine TXiCours::GetDomaineAppel(Cardinal ANumero) const {
  TypeCours L;
  return LireArticle(ANumero, L) ? L.DomaineAppel : TypeDomaine();
}

bool TXiCours::EstCoursPere(Cardinal ANumero) const {
  TypeCours L;
  return LireArticle(ANumero, L) && L.Parente == CoursPere;
}

bool TXiCours::EstCoursFils(Cardinal ANumero) const {
  TypeCours L;
  return LireArticle(ANumero, L) && L.Parente == CoursFils;
}

TypeEtatCours TXiCours::EtatReel(Cardinal ANumero) const {
  // A father is never a child of its own children; the walk is bounded all the same, so that a
  // cycle of corrupted fathers ends on EnEchec.
  TypeCours L;
  // The bound allows one read more than there are articles, and a chain without repetition visits
  // each article at most once, so a sound chain never runs out of steps. A child directly under
  // its father needs two.
  for (Cardinal LPas = 0; LPas <= NombreArticles(); ++LPas) {
    if (!LireArticle(ANumero, L)) return EnEchec;
    if (L.Parente != CoursFils) return L.Etat;
    ANumero = L.NumeroCoursPere;
  }
  return EnEchec;
}

TCardinalDynArray TXiCours::NumerosCoursNormaux() const {
  return ListeNumerosDeChamp(FIndexStatutEtat, &TypeCours::StatutCours, EnseignementNormal);
}

Cardinal TXiCours::NombreCoursNonFils(TypeStatutCours AStatut) const {
  TypeCours LCle{};
  LCle.StatutCours = AStatut;
  LCle.Parente = CoursFils;
  // The same key serves both counts: one field takes the whole status, two fields take its
  // children. The children are part of the whole, so the difference cannot go below zero: 40
  // courses with 12 children give 28.
  const size_t LTous = ListeNumerosDeCle(FIndexStatutEtat, LCle, 1).size();
  const size_t LFils = ListeNumerosDeCle(FIndexStatutParentePere, LCle, 2).size();
  return static_cast<Cardinal>(LTous - LFils);
}

bool TXiCours::EstIdentifiantCoursIndexe(Cardinal ANumero) const {
  const TypeCours LCours = Lire(ANumero);
  TypeParcoursXi LParcours;
  InitialiserParcoursSurCle(FIndexIdentifiantCours, LCours, 1, LParcours);
  TypeCours L;
  // The walk starts at the first entry at or after the identifier, which may belong to a larger
  // one, hence the comparison. Another course bearing the same identifier also gives true.
  return SuivantEtLire(LParcours, L) && L.IdentifiantCours == LCours.IdentifiantCours;
}

TypeDifferencesCours TXiCours::ComparerCours(const TypeCours& A, const TypeCours& B) {
  TypeDifferencesCours R;
  // The bit numbers are the values of TypeDifferenceCours that callers receive, so an existing
  // number must keep its field.
  const auto Marquer = [&R](Integer ABit, bool ADiffere) {
    if (ADiffere) R.Inclure(static_cast<TypeDifferenceCours>(ABit));
  };
  Marquer(0, A.Ident != B.Ident);
  Marquer(1, A.StatutCours != B.StatutCours);
  Marquer(2, A.ChoixSemaine != B.ChoixSemaine);
  // Weeks are compared by masked value, so bits outside the mask do not count as a difference.
  Marquer(3, A.DomaineCours.ValeurMasquee() != B.DomaineCours.ValeurMasquee());
  Marquer(4, A.DomainePotentiel.ValeurMasquee() != B.DomainePotentiel.ValeurMasquee());
  Marquer(5, A.Place != B.Place);
  Marquer(6, A.Duree != B.Duree);
  Marquer(7, A.NumeroLibelle != B.NumeroLibelle);
  Marquer(8, A.Etat != B.Etat);
  Marquer(9, A.Periode != B.Periode);
  Marquer(10, A.RaisonEchec != B.RaisonEchec);
  Marquer(11, A.ModeRepartition != B.ModeRepartition);
  Marquer(12, A.ModeRepartitionReel != B.ModeRepartitionReel);
  Marquer(13, A.Parente != B.Parente);
  Marquer(14, A.IdentifiantCours != B.IdentifiantCours);
  Marquer(15, A.ModaliteDElection != B.ModaliteDElection);
  Marquer(16, A.AvecInterClasse != B.AvecInterClasse);
  Marquer(17, A.InfosCours != B.InfosCours);
  Marquer(18, A.DerniereModif != B.DerniereModif);
  Marquer(19, A.Fractionnable != B.Fractionnable);
  Marquer(20, A.NumeroMatiere != B.NumeroMatiere);
  // Numbering resumes at 22: bit 21 is never set, and closing the gap would shift the meaning of
  // every later bit.
  Marquer(22, A.NumeroSite != B.NumeroSite);
  Marquer(23, A.NumeroPonderation != B.NumeroPonderation);
  Marquer(24, A.NumeroAlternance != B.NumeroAlternance);
  Marquer(25, A.NumeroModalite != B.NumeroModalite);
  Marquer(26, A.NumeroCalendrier != B.NumeroCalendrier);
  Marquer(27, A.CoursFilsVolatiles != B.CoursFilsVolatiles);
  Marquer(28, A.StatusExportationVelTrac != B.StatusExportationVelTrac);
  Marquer(29, A.CoEnseignement != B.CoEnseignement);
  Marquer(30, A.PersonnaliseForce != B.PersonnaliseForce);
  Marquer(31, A.ImpressionMonoBloc != B.ImpressionMonoBloc);
  Marquer(32, A.ImpressionSeancesProfs != B.ImpressionSeancesProfs);
  Marquer(33, A.VerrouJaune != B.VerrouJaune);
  return R;
}

TCardinalDynArray TXiCours::CoursFreresChevauchants(Cardinal ANumero, bool AMemesSemaines) const {
  TCardinalDynArray R;
  TypeCours LCours;
  // A zero duration is turned away before the subtraction of 1 below, which for place 0 would wrap
  // round to a huge last place.
  if (!LireArticle(ANumero, LCours) || LCours.Parente != CoursFils || LCours.Duree == 0) return R;
  // Offsets within the father, in 64 bits: Place + Duree - 1 never wraps.
  const uint64_t LPremiere = LCours.Place, LDerniere = uint64_t(LCours.Place) + LCours.Duree - 1;
  for (const Cardinal LNumero : NumerosCoursFils(LCours.NumeroCoursPere)) {
    TypeCours D;
    if (LNumero == ANumero || !LireArticle(LNumero, D) || D.Duree == 0) continue;
    // Both ends are inclusive. Place 2 with duration 2 covers 2 to 3: a sister at 3 overlaps,
    // while one at 4 only follows it.
    const bool LChevauche = D.Place <= LDerniere && uint64_t(D.Place) + D.Duree - 1 >= LPremiere;
    // SemaineAB meets any period; otherwise the two periods must be equal, so courses in alternate
    // weeks can share a place without conflict.
    const bool LMemesSemaines =
        LCours.Periode == SemaineAB || D.Periode == SemaineAB || LCours.Periode == D.Periode;
    if (LChevauche && (LMemesSemaines || !AMemesSemaines)) R.push_back(LNumero);
  }
  return R;
}

bool TXiCours::EstPlaceSurDomaine(Cardinal ANumero, const TypeDomaine& ADomaine) const {
  TypeCours L;
  if (!LireArticle(ANumero, L) || L.StatutCours != EnseignementNormal || (L.Etat != Impose && L.Etat != Pose) ||
      L.Parente == CoursPere)
    return false;
  // Any week asked for but not held by the course leaves a bit. Asking 0110 of a course on 1110
  // leaves 0 and gives true; on 0010 it leaves 0100 and gives false. An empty ADomaine is
  // satisfied by any course that passed the tests above.
  return (ADomaine.ValeurMasquee() & ~L.DomaineCours.ValeurMasquee()) == 0;
}

}  // namespace qv
