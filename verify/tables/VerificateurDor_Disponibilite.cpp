/*
 * Registers and runs the checks on availabilities: kinds, places, weeks, copies and child courses.
 * Each check reads the record afresh, sets the error to null and fills it only when a rule is
 * broken, so a null error means the availability passes. Most leave the correction to their base
 * class; the week range check edits the record, and the copies check has a correction of its own.
 * That one relies on the list left by its last test, so test and correction must run on the same
 * object and number.
 */
#include "verify/tables/VerificateurDor_Disponibilite.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceDisponibilite.interface.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "store/ExceptionsNet.h"

namespace qv {

namespace {

// Starts from an initialised record, so a field that the read doesn't fill still has a defined
// value.
TypeDisponibilite LireDisponibilite(TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeDisponibilite D{};
  AXi->LireArticle(ANumero, &D);
  return D;
}

// Filling AErreur is what makes a check fail. The number is appended directly, so the text passed
// in must end with its own space.
void Signaler(const char16_t* ATexte, Cardinal ANumero, TRef<IErreur>& AErreur) {
  AErreur = NouvelleErreur(ATexte + IntToStr(ANumero));
}

// The place of a course that is not placed: the grid's places of a week.
Cardinal NonPlace(TBaseXiDor* ABase) {
  // A negative count is raised to 0 before the cast, since an unsigned conversion would turn it
  // into a huge limit that lets every place through.
  const TParametresGrille* Grille = ABase ? ABase->Parametres<TParametresGrille>() : nullptr;
  return Grille ? static_cast<Cardinal>(std::max<Integer>(Grille->PlacesParSemaine(), 0)) : 0;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurDisponibilite_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroArticle"),
  };
  return cCorrecteurs;
}

void TVerificateurDisponibilite::AjouterVerificateurs() {
  // The reference correctors come first, ahead of the checks that read the rest of the record.
  // Both places are compared with the grid before they are compared with each other.
  TVerificateurDisponibilite_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurGenreArticleDeDisponibilite>());
  AjouterVerificationArticle(std::make_unique<TVerificateurGenreDisponibiliteDeDisponibilite>());
  AjouterVerificationArticle(std::make_unique<TVerificateurPlaceDebutDeDisponibilite>());
  AjouterVerificationArticle(std::make_unique<TVerificateurPlaceFinDeDisponibilite>());
  AjouterVerificationArticle(std::make_unique<TVerificateurPlacesDebutEtFinDeDisponibilite>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDomaineInf52Disponibilite>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDomaineDisponibilite>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDoublonDisponibilite>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDisponibiliteCoursFils>());
}

void TVerificateurGenreArticleDeDisponibilite::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                      TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Compared as a byte because the stored value may lie outside the enumeration; GA_Cours itself
  // is the last kind accepted.
  if (static_cast<Byte>(LireDisponibilite(XiObj(), ANumero).GenreArticle) > static_cast<Byte>(GA_Cours))
    Signaler(u"GenreArticle incorrect pour la disponibilité numéro ", ANumero, AErreur);
}

void TVerificateurGenreDisponibiliteDeDisponibilite::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                            TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // GD_Priorite2 is the last kind accepted, and the byte comparison catches any stored value above
  // it.
  if (static_cast<Byte>(LireDisponibilite(XiObj(), ANumero).GenreDisponibilite) > static_cast<Byte>(GD_Priorite2))
    Signaler(u"GenreDisponibilite incorrect pour la disponibilité numéro ", ANumero, AErreur);
}

void TVerificateurPlaceDebutDeDisponibilite::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                    TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Places count from 0, so the limit itself is refused. With 50 places in the week, 49 passes and
  // 50, the value of a course that is not placed, is reported.
  if (LireDisponibilite(XiObj(), ANumero).PlaceDebut >= NonPlace(GetBaseXiDor()))
    Signaler(u"PlaceDebut incorrect pour la disponibilité numéro ", ANumero, AErreur);
}

void TVerificateurPlaceFinDeDisponibilite::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Same limit as for the start: the end is the last place covered, not the one after it, so it
  // too must be below the week's count.
  if (LireDisponibilite(XiObj(), ANumero).PlaceFin >= NonPlace(GetBaseXiDor()))
    Signaler(u"PlaceFin incorrect pour la disponibilité numéro ", ANumero, AErreur);
}

void TVerificateurPlacesDebutEtFinDeDisponibilite::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                          TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeDisponibilite D = LireDisponibilite(XiObj(), ANumero);
  // Equal places are valid and describe an availability of a single place: 12 to 12 passes, 12 to
  // 11 is reported.
  if (D.PlaceFin < D.PlaceDebut) Signaler(u"PlaceDebut > PlaceFin pour la disponibilité numéro ", ANumero, AErreur);
}

void TVerificateurDomaineInf52Disponibilite::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                    TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeDomaine Domaine = LireDisponibilite(XiObj(), ANumero).DomaineDisponibilite;
  TypeDomaine Plein;
  Plein.InclureIntervalle(1, 52);
  if (!(Domaine - Plein).EstVide())
    Signaler(u"DomaineDisponibilite plus grand que domaine plein pour la disponibilité numéro ", ANumero, AErreur);
}

// Edits the record handed over by the caller and saves nothing itself. AArticle must point to a
// TypeDisponibilite. The intersection can only remove weeks, never add any.
void TVerificateurDomaineInf52Disponibilite::CorrigerArticle(void* AArticle) {
  TypeDomaine Plein;
  Plein.InclureIntervalle(1, 52);
  auto& D = *static_cast<TypeDisponibilite*>(AArticle);
  D.DomaineDisponibilite = D.DomaineDisponibilite * Plein;
}

void TVerificateurDomaineDisponibilite::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  // Without the year's parameters there is nothing to compare the weeks with, so the availability
  // passes instead of being reported.
  if (!Annee) return;
  // One week in common with the year is enough to pass. An empty week set has none, so it is
  // reported as well.
  if ((LireDisponibilite(XiObj(), ANumero).DomaineDisponibilite * Annee->GetDomaineFrequence(H)).EstVide())
    Signaler(u"DomaineDisponibilite incorrect pour la disponibilité numéro ", ANumero, AErreur);
}

// Builds the list that Corriger deletes from. It is emptied first, so that copies of an
// availability tested earlier cannot be deleted in its place.
void TVerificateurDoublonDisponibilite::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  FTableauDoublons.clear();
  const TypeDisponibilite D = LireDisponibilite(XiObj(), ANumero);
  const auto* Disponibilites = static_cast<const TXiDisponibilite*>(XiObj());
  // The lookup already restricts the candidates to the same article and article kind, so the loop
  // only compares the kind of availability, both places and the weeks. All four must be equal: the
  // same places over different weeks are not a copy.
  for (Cardinal N : Disponibilites->NumerosDisponibilitesDeArticle(D.NumeroArticle, D.GenreArticle)) {
    if (N == ANumero) continue;
    const TypeDisponibilite Autre = LireDisponibilite(XiObj(), N);
    if (Autre.GenreDisponibilite == D.GenreDisponibilite && Autre.PlaceDebut == D.PlaceDebut &&
        Autre.PlaceFin == D.PlaceFin && Autre.DomaineDisponibilite == D.DomaineDisponibilite &&
        std::find(FTableauDoublons.begin(), FTableauDoublons.end(), N) == FTableauDoublons.end())
      FTableauDoublons.push_back(N);
  }
  if (!FTableauDoublons.empty()) Signaler(u"Il existe des doublons pour la disponibilité numéro ", ANumero, AErreur);
}

void TVerificateurDoublonDisponibilite::Corriger(Cardinal ANumero, TOptionsVerificationArticle& AOptions,
                                                 TRef<IErreur>& AErreur) {
  // The first correction deletes the copies and keeps the tested availability, then asks for a new
  // test. If 7, 9 and 12 are identical, testing 7 lists {9, 12}; once both are gone, the new test
  // of 7 finds nothing and it stays.
  if (AOptions.NombreCorrections == 1) {
    AppelGardeTableau(&GetServiceDisponibilite, FTableauDoublons,
                      [](IServiceDisponibilite& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                        return S.SupprimerTableau(A, O);
                      });
    Signaler(u"Correction doublons pour la disponibilité numéro ", ANumero, AErreur);
    AOptions.Retester = true;
    return;
  }
  // Reached when copies remain after that first attempt. The availability itself is now the one to
  // delete, so the stop is set rather than another test requested.
  AOptions.SetArret(true);
  // The result of the guarded call only chooses the wording: a refused deletion is reported as
  // impossible and is not tried again here.
  const bool Fait = AppelGarde(&GetServiceDisponibilite, [&](IServiceDisponibilite& S) { S.Supprimer(ANumero); });
  AErreur = NouvelleErreur(Format(u"%s numéro %d", {Fait ? u"Suppression de la disponibilité"
                                                         : u"Suppression impossible de la disponibilité",
                                                    ANumero}));
}

void TVerificateurDisponibiliteCoursFils::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeDisponibilite D = LireDisponibilite(XiObj(), ANumero);
  // NumeroArticle is a course number only for this kind. For another kind the same number would
  // designate an unrelated article, so it must not be looked up among the courses.
  if (D.GenreArticle != GA_Cours) return;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiCours* Cours = Base ? Base->Table<TXiCours>() : nullptr;
  if (Cours && Cours->EstCoursFils(D.NumeroArticle))
    Signaler(u"Il existe des disponibilités affectées à un cours fils : Disponibilité numéro ", ANumero, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurDisponibilite, TXiDisponibilite)

}  // namespace qv
