// The punishments', their executions', their postponements' and the natures' services reached
// over the network by their wire indexes on the served base's list: for each, one client's call
// is done and the other logged-in client hears of it; the same call as a "SIMULATION" changes
// neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/core/ServiceNaturePunition.interface.h"
#include "school/services/core/ServiceNatureSanction.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using PunitionsReseau = essai::EcoleServieParIndiceTest;

// Drives five creations through one loop, each described by a row giving the service, the
// operation, its named values and the table that must grow. For each row the real call is sent
// first and its dry run second, and the table's count is compared with the one taken just before.
// A student, a nature and a punishment are prepared beforehand because the rows refer to them.
// After the loop, the punishment created from a model is looked at more closely.
TEST_F(PunitionsReseau, UnAppelParInterfaceLAutreEstPrevenu) {
  Cardinal Eleve = 0, Nature = 0, Punition = 0;
  Preparer([&] {
    GetServiceEleve(Liste())->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), Eleve);
    TypeNaturePunition N;
    Xi().Table<TXiNaturePunition>()->InitialiserContenu(N);
    N.Libelle = u"Retenue du soir";
    N.GenrePunition = GP_Retenues;
    Nature = Xi().Table<TXiNaturePunition>()->Creer(N);
    TypePunition P;
    Xi().Table<TXiPunition>()->InitialiserContenu(P);
    // The punishment refers to the student and the nature by number, so both are created before
    // it.
    P.NumeroEleve = Eleve;
    P.NumeroNaturePunition = Nature;
    Punition = Xi().Table<TXiPunition>()->Creer(P);
  });
  // A copy of the stored record, so changing its circumstance leaves the prepared punishment as it
  // was; the new text later tells the created punishment from it.
  TypePunition Modele = Xi().Table<TXiPunition>()->Lire(Punition);
  Modele.Circonstance = u"Insolence";
  // An empty Essai means that the dry run repeats Valeurs, which suits operations that can be done
  // twice with the same input.
  struct TCas {
    const char* Nom;
    TGUID Service;
    const char* Operation;
    std::vector<essai::TValeur> Valeurs;
    TXiClientServeur_* Table;
    // The dry run's values when they must differ (a nature's label is unique).
    std::vector<essai::TValeur> Essai = {};
  };
  // Values carry the parameter names of the operation; EntreeOperation uses the name of the
  // operation and these values to give the wire index and the input bytes.
  const TCas Cas[] = {
      {"postponement", IServiceReportPunition::IID, "Creer", {V("ADateReport", TDateTime(46100))},
       Xi().Table<TXiReportPunition>()},
      {"execution", IServiceProgrammationPunition::IID, "Creer", {V("ANumeroPunition", Punition)},
       Xi().Table<TXiProgrammationPunition>()},
      {"punishment", IServicePunition::IID, "CreerSurModele", {V("APunition", Modele)}, Xi().Table<TXiPunition>()},
      {"punishment nature", IServiceNaturePunition::IID, "Creer",
       {V("ALibelle", String(u"Devoir")), V("AGenre", GP_Devoir)}, Xi().Table<TXiNaturePunition>(),
       {V("ALibelle", String(u"Devoir bis")), V("AGenre", GP_Devoir)}},
      {"sanction nature", IServiceNatureSanction::IID, "Creer",
       {V("ALibelle", String(u"Rappel")), V("AGenre", GS_Avertissement)}, Xi().Table<TXiNatureSanction>(),
       {V("ALibelle", String(u"Rappel bis")), V("AGenre", GS_Avertissement)}},
  };
  const TBytes& Simulation = essai::cAnnexesSimulation;
  for (const TCas& K : Cas) {
    const auto Requete = [&](const std::vector<essai::TValeur>& AValeurs, const TBytes& AAnnexes) {
      const std::pair<Integer, TBytes> Appel = essai::EntreeOperation(*Liste(), K.Service, K.Operation, AValeurs);
      return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), K.Service, Appel.first,
                                                             Appel.second, AAnnexes);
    };
    // Taken anew for each row, since the tables already hold prepared records and earlier rows may
    // have added to them.
    const Cardinal Avant = K.Table->NombreArticles();
    TEssai Resultat;
    // A fatal failure inside the helper only leaves the helper; this wrapper also ends the test,
    // so Resultat is not read half filled. The row's name is added to tell which call failed.
    ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Requete(K.Valeurs, {})},
                                               Requete(K.Essai.empty() ? K.Valeurs : K.Essai, Simulation), Resultat)) << K.Nom;
    EXPECT_FALSE(essai::ReponseException(Resultat.Reponse)) << K.Nom;
    EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres) << K.Nom;
    // One more, not two: with 1 punishment before, the real call gives 2, and a dry run that
    // stayed in the base would give 3.
    EXPECT_EQ(K.Table->NombreArticles(), Avant + 1) << K.Nom;
  }
  // The punishment made over the network came with its execution.
  const TXiPunition& Punitions = *Xi().Table<TXiPunition>();
  // The last number is taken as the created punishment, as the rows that follow it add only
  // natures. The "execution" row worked on the prepared punishment, so it does not count towards
  // the single execution expected here.
  const Cardinal Nouvelle = Punitions.ListeNumeros().back();
  EXPECT_EQ(Punitions.Lire(Nouvelle).Circonstance, u"Insolence");
  EXPECT_EQ(Xi().Table<TXiProgrammationPunition>()->GetListeProgrammationsDePunition(Nouvelle).size(), 1u);
}

}  // namespace
}  // namespace qv
