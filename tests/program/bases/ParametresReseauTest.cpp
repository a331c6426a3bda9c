// The school settings services reached over the network by their wire indexes on the served
// base's list: one call of each interface, the other logged-in client hearing of the first; a
// change made as a "SIMULATION" changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/communication/I_ServiceParametresCalculateur.h"
#include "school/services/communication/ServiceParametresAbsence.interface.h"
#include "school/services/communication/ServiceParametresBrevet.interface.h"
#include "school/services/communication/ServiceParametresContact.interface.h"
#include "school/services/communication/ServiceParametresDEP.interface.h"
#include "school/services/communication/ServiceParametresExportNotanet.interface.h"
#include "school/services/communication/ServiceParametresGEP.interface.h"
#include "school/services/communication/ServiceParametresImportKrt.interface.h"
#include "school/services/communication/ServiceParametresImpression.interface.h"
#include "school/services/communication/ServiceParametresNotation.interface.h"
#include "school/services/communication/ServiceParametresPrevisionnel.interface.h"
#include "school/services/communication/ServiceParametresPropriete.interface.h"
#include "school/services/communication/ServiceParametresStatistiques.interface.h"
#include "school/services/communication/ServiceParametresRessources.interface.h"
#include "school/services/communication/ServiceParametresTachesAuto.interface.h"
#include "school/services/communication/ServiceGestionImportation.interface.h"
#include "school/services/communication/ServiceParametresAnnee.interface.h"
#include "school/services/communication/ServiceParametresIdentite.interface.h"
#include "school/services/communication/ServiceParametresGrille.interface.h"
#include "school/services/communication/ServiceParametresLibelle.interface.h"
#include "school/services/core/ServiceParametresConfiguration.interface.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/parameters/ParametresDor_Identite.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_Ressources.h"
#include "school/tables/parameters/ParametresDor_Statistiques.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using ParametresReseau = essai::EcoleServieParIndiceTest;

// The test builds its calls as wire requests, hands them to AppelerPuisEssayer with one trial
// call, then checks the outcome twice over: first the trial's answer and the file, then the values
// held by the parameter objects. Those objects are read straight from the served base and not
// through the services, so a value found there was put there by a request. Each request names its
// operation and parameters by text, so these strings have to follow the names the interfaces
// declare.
TEST_F(ParametresReseau, UnAppelParInterfaceLAutreEstPrevenu) {
  // The value sent is the opposite of the one the base holds, so the call has something to change
  // whatever the base starts with: if the getter gives false, true is sent and true is expected
  // below. With a fixed value the check could pass without the call having done anything.
  const Boolean Continue = Preparer([&] { return !Xi().Parametres<TParametresGrille>()->GetJourneeContinue(); });
  // Turns a service, an operation name and named values into the bytes of one request, addressed
  // to the served base's list. The annexes are empty by default, which makes an ordinary call;
  // only the trial passes some.
  const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                         const TBytes& AAnnexes = {}) {
    return essai::RequeteOperation(*Liste(), AService, AOperation, AValeurs, AAnnexes);
  };
  // Filled by AppelerPuisEssayer through its last argument; it carries the trial's answer and the
  // two file contents to the checks.
  TEssai Resultat;
  // A fatal assertion inside the helper only leaves the helper, so the macro is what stops the
  // test here; without it the checks would run on a result that was never filled. The trial reuses
  // an operation of the list, ModifierCommentaireBase, with another text, so a trial that left its
  // mark would show in a field already being checked.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(
      {Appel(IServiceParametresGrille::IID, "ModifierJourneeContinue", {V("AValeur", Continue)}),
       Appel(IServiceParametresAbsence::IID, "ModifierDureeRetardDefaut", {V("ADureeRetardDefaut", Cardinal(7))}),
       Appel(IServiceParametresAnnee::IID, "ModifierNombreSemaines", {V("AValeur", Cardinal(41))}),
       Appel(IServiceParametresBrevet::IID, "ModifierMasquerMatiereHistoireDesArts",
             {V("AMasquerMatiereHistoireDesArts", true)}),
       Appel(IServiceParametresCalculateur::IID, "ModifierAssouplissement_SetActif",
             {V("AGenre", aspSuccessionMatiere), V("AActif", true)}),
       Appel(IServiceParametresConfiguration::IID, "ModifierCommentaireBase", {V("ACommentaireBase", String(u"Réseau"))}),
       Appel(IServiceParametresContact::IID, "ModifierIndicatifTelephonique",
             {V("AIndicatifTelephonique", String(u"+262")), V("AMiseAjourDonnees", false)}),
       Appel(IServiceParametresDEP::IID, "ModifierNbDemiJourneesOuvrees", {V("AValeur", Integer(9))}),
       Appel(IServiceParametresExportNotanet::IID, "ModifierOptionExportMMFacultative", {V("AFacultative", true)}),
       Appel(IServiceParametresGEP::IID, "ModifierNumeroServiceGEPAGenerer", {V("ANumeroServiceGEPAGenerer", Cardinal(12))}),
       Appel(IServiceParametresImportKrt::IID, "ModifierIntervalleDImport", {V("AIntervalleDImport", Cardinal(45))}),
       Appel(IServiceParametresImpression::IID, "ModifierImpressionSeuilAlarmeSurNombrePages",
             {V("ASeuilAlarme", Cardinal(33))}),
       Appel(IServiceParametresLibelle::IID, "ModifierLibelleSemaineA", {V("AValeur", String(u"Paire"))}),
       Appel(IServiceParametresPrevisionnel::IID, "ModifierNombreElevesParClasseParDefaut",
             {V("ANombreElevesParClasseParDefaut", Cardinal(27))}),
       Appel(IServiceParametresPropriete::IID, "ModifierNomBaseVeltrac", {V("ANomBaseVeltrac", String(u"Collège"))}),
       Appel(IServiceParametresStatistiques::IID, "ModifierCompterTrousAutourDPClasse", {V("AValeur", true)}),
       Appel(IServiceParametresRessources::IID, "ModifierQuotiteProfesseurParDefaut",
             {V("AValeurQuotiteProfesseurParDefaut", Double(18))}),
       Appel(IServiceParametresTachesAuto::IID, "ModifierSauvegardeCompteur",
             {V("ASurParametresClientServeur", true), V("ACompteurDerniereSauvegarde", Integer(4))}),
       Appel(IServiceGestionImportation::IID, "SupprimerLesArticlesOrphelins", {})},
      Appel(IServiceParametresConfiguration::IID, "ModifierCommentaireBase", {V("ACommentaireBase", String(u"Essai"))},
            essai::cAnnexesSimulation),
      Resultat));
  // The trial has to be answered normally: a refused call would also leave the file as it was, and
  // the comparison that follows would then prove nothing about the simulation.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  TBaseXiVlt& X = Xi();
  // Compared with the value worked out before the calls, not with a constant.
  EXPECT_EQ(X.Parametres<TParametresGrille>()->GetJourneeContinue(), Continue);
  EXPECT_EQ(X.Parametres<TParametresAbsenceEleve>()->GetDureeRetardDefaut(), 7u);
  EXPECT_EQ(X.Parametres<TParametresAnnee>()->GetNombreSemaines(), 41u);
  EXPECT_TRUE(X.Parametres<TParametresBrevet>()->GetMasquerMatiereHistoireDesArts());
  // The call sends a Boolean for one kind of relaxation, but the parameters keep a number of
  // violations for each kind: aspSuccessionMatiere set active reads back as 1.
  EXPECT_EQ(X.Parametres<TParametresCalculateur>()->GetAssouplissements()[aspSuccessionMatiere].NbViolations, 1);
  // This covers both sides: "Réseau" came from the ordinary call, and the trial sent "Essai" to
  // the same field afterwards, so finding "Essai" here would mean the simulation was kept.
  EXPECT_EQ(X.Parametres<TParametresConfiguration>()->GetCommentaireBase(), u"Réseau");
  // The dialling code is text, so its plus sign has to come back with the digits.
  EXPECT_EQ(X.Parametres<TParametresContact>()->GetIndicatifTelephonique(), u"+262");
  EXPECT_EQ(X.Parametres<TParametresDEP>()->GetNbDemiJourneesOuvrees(), 9);
  EXPECT_EQ(X.Parametres<TParametresGEP>()->GetNumeroServiceGEPAGenerer(), 12u);
  // The interval is sent through the IServiceParametresImportKrt interface but is kept among the
  // automatic tasks' parameters, in the KrT reading settings, so 45 is looked for there.
  EXPECT_EQ(X.Parametres<TParametresTachesAuto>()->GetParametresLectureAutoKrT().IntervalleDImport, 45u);
  EXPECT_EQ(X.Parametres<TParametresImpression>()->GetImpressionSeuilAlarmeSurNombrePages(), 33u);
  EXPECT_EQ(X.Parametres<TParametresPrevisionnel>()->GetNombreElevesParClasseParDefaut(), 27u);
  EXPECT_TRUE(X.Parametres<TParametresStatistiques>()->GetCompterTrousAutourDPClasse());
}

}  // namespace
}  // namespace qv
