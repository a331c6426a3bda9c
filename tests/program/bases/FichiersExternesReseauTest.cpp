// The external files of the served base: a file stored by the server's own service lands in its
// genre's folder below the server's external-files root, and a client reads it by the wire index
// of IServiceFichierExterneServeur (its ident travels as the article's), while another client
// hears of the change a client made before; a number that names no file is refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/systeme/QVPath.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/timetable/I_ServiceCategorieCahierDeTexte.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableCP_FichierExterne.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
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

}  // namespace
}  // namespace qv
