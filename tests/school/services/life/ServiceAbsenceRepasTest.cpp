// The meal absences and the half-board control under a fixed clock: the combined operation's
// toggle and action rules, the date's counts that a creation or a deletion moves (never below 0),
// the forecasts that a student absence plans over its places, and a meal other than midday or
// evening refused with nothing written.
#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "school/services/life/ServiceAbsenceRepas.h"
#include "school/services/life/ServiceControleDemiPension.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_ControleDemiPension.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "tests/school/tables/timetable/AideCalendrier.h"
#include "tests/support/core/systeme/OutilsEssai.h"
#include "tests/support/school/services/people/AideServicesEleves.h"

namespace qv {
namespace test {
namespace {

using TSet = TypeSetEtatAbsenceRepas;
const TSet Vide{}, Prevue{EAR_Prevue}, PrevueEffective{EAR_Prevue, EAR_Effective},
    Tout{EAR_Prevue, EAR_Effective, EAR_Validee}, EffectiveValidee{EAR_Effective, EAR_Validee};

class AbsencesRepas : public ServicesEleves {
 protected:
  AbsencesRepas() {
    PreparerAnnee(*FBase);  // 20 places a day from 8:00, Monday to Friday, 2026-09-01 to 2027-06-30
    FBase->Parametres<TParametresGrille>()->SetPlaceDemiJourneeAbsence(10);  // the afternoon from 13:00
    FBase->Parametres<TParametresLibelle>()->InitialiserValeurs();           // the places' hours
    FBase->Parametres<TParametresConfiguration>()->SetActivationParGenreRepas(RepasMidi, true);
    FBase->Parametres<TParametresConfiguration>()->SetActivationParGenreRepas(RepasSoir, true);
    FAncienne = DefinirHorloge([this] { return FMaintenant; });
    TypeRegimeEleve R{};
    Table<TXiRegimeEleve>().InitialiserContenu(R);
    R.LibelleCourt = u"DP";
    R.GenreRegime = {RepasMidi, RepasSoir};
    FRegime = Table<TXiRegimeEleve>().Creer(R);
  }
  ~AbsencesRepas() override { DefinirHorloge(FAncienne); }

  TRef<IServiceAbsenceRepas> Service() { return GetServiceAbsenceRepas(Liste()); }
  TRef<IServiceControleDemiPension> Controle() { return GetServiceControleDemiPension(Liste()); }
  TXiAbsenceRepas& Absences() { return Table<TXiAbsenceRepas>(); }
  TXiControleDemiPension& Controles() { return Table<TXiControleDemiPension>(); }
  // A half-boarder, eating both meals Monday to Friday.
  Cardinal DemiPensionnaire(const String& ANom) {
    const Cardinal N = Eleve(ANom);
    ServiceDesEleves()->ModifierRegimeEleve(N, FRegime, false);
    return N;
  }
  // The date's control: registered students, meals to prepare and served, for both meals.
  Cardinal ControleDu(TDateTime ADate, Cardinal ANombre, bool AMidiVerrouille = false) {
    TypeControleDemiPension C{};
    C.Date = ADate;
    C.Verrouille[RepasMidi] = AMidiVerrouille;
    for (const TypeGenreRepasEleve R : {RepasMidi, RepasSoir})
      C.NombreInscrits[R] = C.NombreRepasAPreparer[R] = C.NombreRepasServis[R] = ANombre;
    return Controles().Creer(C);
  }
  TSet Repas(Cardinal AEleve, TDateTime ADate, TypeGenreRepasEleve ARepas) {
    const Cardinal N = Absences().GetNumeroAbsenceRepas(AEleve, ADate);
    return N ? Absences().Lire(N).GenreAbsenceRepas[ARepas] : Vide;
  }
  void Action(Cardinal AEleve, TDateTime ADate, TypeGenreRepasEleve ARepas, TypeEtatAbsenceRepas AEtat,
              TypeGenreActionEtatAbsenceRepas AAction, bool ATjs = true) {
    Service()->CreerSupprimerOuModifierPourEleveNumeroALaDate(AEleve, ADate, ARepas, AEtat, AAction, ATjs);
  }

  const TDateTime Mardi = Date(2026, 9, 15);
  TDateTime FMaintenant = Mardi + 9.0 / 24;  // before the midday meal
  THorloge FAncienne;
  Cardinal FRegime = 0;
};

// Each case from the meal's set as it stands (an absence made first when not empty).
TEST_F(AbsencesRepas, LesReglesDuBasculementEtDesActions) {
  struct TCas {
    const char* Nom;
    TSet Avant;
    TypeEtatAbsenceRepas Etat;
    TypeGenreActionEtatAbsenceRepas Action;
    bool Tjs;
    TSet Apres;
  };
  const TCas Cas[] = {
      {"prévision basculée sans absence", Vide, EAR_Prevue, tGEAR_Change, true, PrevueEffective},
      {"prévision basculée une seconde fois", PrevueEffective, EAR_Prevue, tGEAR_Change, true, Vide},
      {"prévision basculée d'une absence validée", Tout, EAR_Prevue, tGEAR_Change, true, EffectiveValidee},
      {"validée ajoutée avant le repas", Vide, EAR_Validee, tGEAR_Ajoute, true, Tout},
      {"validée ajoutée deux fois", Tout, EAR_Validee, tGEAR_Ajoute, true, Tout},
      {"validée enlevée sans permettre d'enlever la prévision", Tout, EAR_Validee, tGEAR_Enleve, false, Prevue},
      {"validée enlevée en le permettant", Tout, EAR_Validee, tGEAR_Enleve, true, Vide},
      {"effective enlevée", EffectiveValidee, EAR_Effective, tGEAR_Enleve, true, Vide},
      {"enlevée sans absence", Vide, EAR_Validee, tGEAR_Enleve, true, Vide},
      {"validée basculée", Prevue, EAR_Validee, tGEAR_Change, true, Tout},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const Cardinal E = DemiPensionnaire(Utf8VersString(C.Nom));
    if (!C.Avant.EstVide()) {
      Cardinal N = 0;
      Service()->Creer(E, Mardi, RepasMidi, C.Avant, N);
    }
    Action(E, Mardi, RepasMidi, C.Etat, C.Action, C.Tjs);
    EXPECT_EQ(Repas(E, Mardi, RepasMidi), C.Apres);
    // An emptied absence goes: none holds two empty sets.
    EXPECT_EQ(Absences().GetNumeroAbsenceRepas(E, Mardi) != 0, !C.Apres.EstVide());
  }
  // After the midday meal's time the forecast no longer follows a validation.
  FMaintenant = Mardi + 14.0 / 24;
  const Cardinal Tard = DemiPensionnaire(u"Tard");
  Action(Tard, Mardi, RepasMidi, EAR_Validee, tGEAR_Ajoute);
  EXPECT_EQ(Repas(Tard, Mardi, RepasMidi), EffectiveValidee);
}

TEST_F(AbsencesRepas, LaPrevisionNeChangePasSurUnRepasVerrouilleOuNonActive) {
  ControleDu(Mardi, 30, true);
  FBase->Parametres<TParametresConfiguration>()->SetActivationParGenreRepas(RepasSoir, false);
  const Cardinal E = DemiPensionnaire(u"Durand");
  Action(E, Mardi, RepasMidi, EAR_Prevue, tGEAR_Change);
  Action(E, Mardi, RepasSoir, EAR_Prevue, tGEAR_Change);
  EXPECT_EQ(Absences().NombreArticles(), 0);
  // Another state is handled whatever the lock.
  Action(E, Mardi, RepasMidi, EAR_Validee, tGEAR_Ajoute);
  EXPECT_EQ(Repas(E, Mardi, RepasMidi), EffectiveValidee);
}

// A creation with a forecast takes one meal to prepare and one served; its deletion gives them
// back; a locked meal moves only the meals served; the effective and validated absence has its
// follow-up, which its deletion takes.
TEST_F(AbsencesRepas, LesComptesDuControleSuiventCreationsEtSuppressions) {
  const Cardinal C = ControleDu(Mardi, 30);
  const auto Comptes = [&](TypeGenreRepasEleve R) {
    const TypeControleDemiPension L = Controles().Lire(C);
    return std::pair{L.NombreRepasAPreparer[R], L.NombreRepasServis[R]};
  };
  const Cardinal E = DemiPensionnaire(u"Durand");
  Action(E, Mardi, RepasMidi, EAR_Prevue, tGEAR_Change);
  EXPECT_EQ(Comptes(RepasMidi), std::pair(29u, 29u));
  Action(E, Mardi, RepasMidi, EAR_Prevue, tGEAR_Change);
  EXPECT_EQ(Comptes(RepasMidi), std::pair(30u, 30u));

  Cardinal N = 0;
  Service()->Creer(E, Mardi, RepasSoir, Tout, N);
  EXPECT_EQ(Comptes(RepasSoir), std::pair(29u, 29u));
  const auto Suivis = [&] { return Table<TXiSuiviAbsenceRetard>().GetListeSuivisDElement(N, GAR_AbsenceRepas); };
  ASSERT_EQ(Suivis().size(), 1u);
  Controle()->ModifierVerrouillageDemiPension(C, true, RepasSoir, Mardi + 0.5, 30, 29, 29);
  Service()->Supprimer(N);
  EXPECT_EQ(Comptes(RepasSoir), std::pair(29u, 30u));
  EXPECT_TRUE(Suivis().empty());
  EXPECT_THROW(Service()->Supprimer(N), EExceptionArticleInexistant);

  // Never below 0; a date without registrations or meals to prepare is left as it is.
  const TDateTime Mercredi = Mardi + 1, Jeudi = Mardi + 2;
  const Cardinal Zero = ControleDu(Mercredi, 0);
  Controle()->Modifier(Zero, RepasMidi, 5, 0, 0, 0, 0);
  Action(E, Mercredi, RepasMidi, EAR_Prevue, tGEAR_Change);
  EXPECT_EQ(Controles().Lire(Zero).NombreRepasAPreparer[RepasMidi], 0u);
  EXPECT_EQ(Controles().Lire(Zero).NombreRepasServis[RepasMidi], 0u);
  const Cardinal Vierge = ControleDu(Jeudi, 0);
  Controle()->ModifierNombreRepasServisDemiPension(Vierge, 7, RepasMidi);
  Action(E, Jeudi, RepasMidi, EAR_Prevue, tGEAR_Change);
  EXPECT_EQ(Controles().Lire(Vierge).NombreRepasServis[RepasMidi], 7u);
}

// A student absence's places plan the forecasts still to come, its deletion withdraws them.
TEST_F(AbsencesRepas, UneAbsenceDEleveEntraineLesPrevisionsDeSesRepas) {
  FMaintenant = Mardi + 7.0 / 24;
  const Integer P = FBase->Parametres<TParametresGrille>()->PlacesParJour();
  const Cardinal Jour = Cardinal(Mardi - FBase->Parametres<TParametresAnnee>()->GetPremiereDateSemaine());
  const auto Place = [&](Cardinal AJour, Cardinal APlace) { return AJour * Cardinal(P) + APlace; };
  const TRef<IServiceAbsenceRepas> S = Service();
  struct TCas {
    const char* Nom;
    Cardinal Debut, Fin;
    int Midis, Soirs;
  };
  const TCas Cas[] = {
      {"de 8h à la fin du jour", Place(Jour, 0), Place(Jour, P - 1), 1, 1},
      {"trois jours", Place(Jour, 0), Place(Jour + 2, P - 1), 3, 1},
      {"l'après-midi", Place(Jour, 10), Place(Jour, P - 1), 0, 1},
      {"le matin", Place(Jour, 0), Place(Jour, 9), 1, 0},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const Cardinal E = DemiPensionnaire(Utf8VersString(C.Nom));
    const auto Compter = [&](TypeGenreRepasEleve R) {
      int N = 0;
      for (const Cardinal A : Absences().GetListeAbsencesRepasDEleve(E))
        N += Absences().Lire(A).GenreAbsenceRepas[R] == PrevueEffective;
      return N;
    };
    S->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(E, C.Debut, C.Fin, true);
    EXPECT_EQ(Compter(RepasMidi), C.Midis);
    EXPECT_EQ(Compter(RepasSoir), C.Soirs);
    S->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(E, C.Debut, C.Fin, false);
    EXPECT_TRUE(Absences().GetListeAbsencesRepasDEleve(E).empty());
  }
  // A day student plans nothing; a span far past the year's grid ends with it.
  const Cardinal Externe = Eleve(u"Externe");
  S->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(Externe, Place(Jour, 0),
                                                                                     Place(Jour, P - 1), true);
  EXPECT_TRUE(Absences().GetListeAbsencesRepasDEleve(Externe).empty());
  const Cardinal Loin = DemiPensionnaire(u"Loin");
  S->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(Loin, Place(Jour, 0), 0xFFFFFFF0u, true);
  EXPECT_LT(Absences().GetListeAbsencesRepasDEleve(Loin).size(), 400u);
}

// A meal other than 0 (midday) or 1 (evening) selects no element of the two-meal arrays.
TEST_F(AbsencesRepas, UnRepasHorsMidiEtSoirEstRefuse) {
  const Cardinal C = ControleDu(Mardi, 30);
  const Cardinal E = DemiPensionnaire(u"Durand");
  Cardinal A = 0;
  Service()->Creer(E, Mardi, RepasMidi, Prevue, A);
  const auto Deux = static_cast<TypeGenreRepasEleve>(2);
  const TypeControleDemiPension ControleAvant = Controles().Lire(C);
  const TypeAbsenceRepas AbsenceAvant = Absences().Lire(A);
  Cardinal N = 0;
  const std::function<void()> Appels[] = {
      [&] { Controle()->Creer(Mardi + 1, 0, true, 2, 1, 1, 1, 1, 1, N); },
      [&] { Controle()->Modifier(C, 2, 1, 1, 1, 1, 1); },
      [&] { Controle()->ModifierNombreRepasAPreparerDemiPension(C, 1, 2); },
      [&] { Controle()->ModifierNombreRepasAPreparerSupDemiPension(C, 1, 2); },
      [&] { Controle()->ModifierNombreRepasServisDemiPension(C, 1, 2); },
      [&] { Controle()->ModifierNombreRepasServisSupDemiPension(C, 1, 2); },
      [&] { Controle()->ModifierVerrouillageDemiPension(C, true, 2, 0, 1, 1, 1); },
      [&] { Controle()->GererSurModificationGenreAbsenceRepasALaDate(Deux, Mardi, Prevue, {}); },
      [&] { Service()->Creer(E, Mardi + 1, Deux, Prevue, N); },
      [&] { Service()->ModifierGenresRepas(A, Deux, Tout); },
      [&] { Service()->ModifierGenreRepas(A, Deux, EAR_Validee); },
      [&] { Action(E, Mardi, Deux, EAR_Validee, tGEAR_Ajoute); },
  };
  for (size_t I = 0; I < std::size(Appels); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(essai::MessageDe<EResultat>(Appels[I]), u"Modification impossible");
  }
  EXPECT_EQ(Controles().NombreArticles(), 1);
  EXPECT_EQ(Controles().Lire(C), ControleAvant);
  EXPECT_EQ(Absences().NombreArticles(), 1);
  EXPECT_EQ(Absences().Lire(A), AbsenceAvant);
  // The meal's own figures are written where the meal says.
  Controle()->ModifierNombreRepasAPreparerSupDemiPension(C, 4, RepasSoir);
  EXPECT_EQ(Controles().Lire(C).NombreRepasAPreparerSup[RepasSoir], 4u);
  EXPECT_EQ(Controles().Lire(C).NombreRepasAPreparerSup[RepasMidi], 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
