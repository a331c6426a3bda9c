// The external files of the served base: a file stored by the server's own service lands in its
// genre's folder below the server's external-files root, and a client reads it by the wire index
// of IServiceFichierExterneServeur (its ident travels as the article's), while another client
// hears of the change a client made before; a number that names no file is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/systeme/QVPath.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceLettreTypeCP.interface.h"
#include "school/services/communication/ServiceLettreType.interface.h"
#include "school/services/communication/ServiceLettreTypeServeur.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/lists/ServiceCategorieCahierDeTexte.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_LettreType.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "tests/support/server/EnvironnementServeurEssai.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using essai::ChaineFormatter;
using essai::Idents;
using essai::ReponseException;
using essai::TDeuxClients;

class FichiersExternesReseau : public essai::EcoleServieParIndiceTest {};

TEST_F(FichiersExternesReseau, FichierStockeDansSonGenrePuisLuParUnClient) {
  String Chemin;
  const Cardinal Ident = Preparer([&] {
    TFluxSerialisable Flux;
    Flux.Write("rapport du jour", 15);
    Cardinal N = 0;
    ServiceRecense<IServiceFichierExterne>(Liste())->CreerFichier(u"imports\\rapport.txt", 8, &Flux, N);
    Chemin = Xi().Table<TXiFichierExterne>()->GetCheminComplet(N);
    return Xi().Table<TXiFichierExterne>()->IdentDeNumero(N);
  });
  EXPECT_NE(Chemin.find(u"/Rapports import/imports/rapport.txt"), String::npos) << StringVersUtf8(Chemin);
  EXPECT_TRUE(fs::is_regular_file(detail::CheminSysteme(Chemin)));

  TBytes Lu, Aucun, Cree;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](TDeuxClients& C) {
    Cree = C.Appeler(Requete<IServiceCategorieCahierDeTexte>(u"Creer", ChaineFormatter("Rapports")));
    Notification = C.Notification();
    Lu = C.Appeler(Requete<IServiceFichierExterneServeur>(u"GetStreamFichierServeur", Idents({Ident})));
    Aucun = C.Appeler(Requete<IServiceFichierExterneServeur>(u"GetStreamFichierServeur", Idents({Ident + 1000})));
  });
  EXPECT_FALSE(ReponseException(Cree));
  EXPECT_FALSE(Notification.Donnees.empty());
  EXPECT_FALSE(ReponseException(Lu));
  const std::string Octets(Lu.begin(), Lu.end());
  EXPECT_NE(Octets.find("rapport du jour"), std::string::npos);
  EXPECT_TRUE(ReponseException(Aucun));
}

// A letter template's and a sent letter's documents, stored by the server's own services, read by
// a client through the wire index of each one's server-side reader.
TEST_F(FichiersExternesReseau, DocumentsDesLettresLusParUnClient) {
  Cardinal NModele = 0, NLettre = 0;
  Preparer([&] {
    TFluxSerialisable Modele, Envoi;
    Modele.Write("{\\rtf1 modele}", 14);
    Envoi.Write("%PDF-1.4 lettre", 15);
    GetServiceLettreType(Liste())->Creer(u"convocation.rtf", &Modele, OCLT_Utilisateur, u"Convocation", CM_Divers, 0,
                                         0, 45000, GIM_Responsable, GIM_Eleve, false, {}, {}, NModele);
    GetServiceLettreEnvoyee(Liste())->Creer(u"envoi.pdf", &Envoi, GIM_Responsable, u"MARTIN Paul", 0, GIM_Eleve,
                                            u"MARTIN Léa", u"6A", 0, CM_Divers, 45000, u"Convocation", NModele, 0,
                                            TypeMediaLettreEnvoyee{MLE_Lettre}, PQV_VELTRAC, NLettre);
    return 0u;
  });
  ASSERT_NE(NModele, 0u);
  ASSERT_NE(NLettre, 0u);

  // The stream each reader writes the document into travels empty.
  TFluxSerialisable Vide;
  const auto Lecture = [&](const TGUID& AService, const char* ANumero, Cardinal AArticle) {
    return essai::RequeteOperation(*Liste(), AService, "RecupererStreamFichier",
                                   {essai::V(ANumero, AArticle), essai::V("AStreamFichier", &Vide)});
  };
  const TBytes DemandeModele = Lecture(IServiceLettreTypeServeur::IID, "ANumeroLettreType", NModele);
  const TBytes DemandeLettre = Lecture(IServiceLettreEnvoyeeServeur::IID, "ANumeroLettreEnvoyee", NLettre);
  TBytes Modele, Lettre;
  AvecDeuxClients([&](TDeuxClients& C) {
    Modele = C.Appeler(DemandeModele);
    Lettre = C.Appeler(DemandeLettre);
  });
  EXPECT_FALSE(ReponseException(Modele));
  EXPECT_NE(std::string(Modele.begin(), Modele.end()).find("modele"), std::string::npos);
  EXPECT_FALSE(ReponseException(Lettre));
  EXPECT_NE(std::string(Lettre.begin(), Lettre.end()).find("%PDF-1.4 lettre"), std::string::npos);
}

// A client's dry run that stores a letter template's document leaves no file in the external
// files' folders; the same call made for real leaves its file there.
TEST_F(FichiersExternesReseau, UnAppelSimuleNeLaissePasSonFichier) {
  TFluxSerialisable Document;
  Document.Write("{\\rtf1 essai}", 13);
  const auto Creation = [&](const String& ANom, const TBytes& AAnnexes) {
    return essai::RequeteOperation(
        *Liste(), IServiceLettreType::IID, "Creer",
        {essai::V("ANomFichier", ANom), essai::V("AStreamFichier", &Document), essai::V("ALibelle", ANom)}, AAnnexes);
  };
  // The files of that name below the external files' root; an earlier run's are removed first.
  const fs::path Racine = detail::CheminSysteme(Xi().Table<TXiFichierExterne>()->GetRepertoireRacinePrincipal());
  const auto Trouves = [&](const char* ANom) {
    std::vector<fs::path> R;
    std::error_code E;
    for (fs::recursive_directory_iterator I(Racine, E), Fin; !E && I != Fin; I.increment(E))
      if (I->path().filename() == ANom) R.push_back(I->path());
    return R;
  };
  for (const char* Nom : {"simulee.rtf", "reelle.rtf"})
    for (const fs::path& Ancien : Trouves(Nom)) fs::remove(Ancien);
  const TBytes Simulee = Creation(u"simulee.rtf", essai::cAnnexesSimulation), Reelle = Creation(u"reelle.rtf", {});
  TBytes RSimulee, RReelle;
  AvecDeuxClients([&](TDeuxClients& C) {
    RSimulee = C.Appeler(Simulee);
    RReelle = C.Appeler(Reelle);
  });
  EXPECT_FALSE(ReponseException(RSimulee));
  EXPECT_FALSE(ReponseException(RReelle));
  EXPECT_TRUE(Trouves("simulee.rtf").empty());
  EXPECT_EQ(Trouves("reelle.rtf").size(), 1u);
}

}  // namespace
}  // namespace qv
