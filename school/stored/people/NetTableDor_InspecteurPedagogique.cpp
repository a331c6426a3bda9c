#include "school/stored/people/NetTableDor_InspecteurPedagogique.h"

#include <exception>
#include <stdexcept>

#include "core/config/JournalEvenements.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"

namespace qv {

void TNetInspecteurPedagogiqueAvantDorvan::ConvertirNetEnXi(const TypeNetInspecteurPedagogiqueAvantDorvan& ANet,
                                                           TypeInspecteurPedagogique& AXi, TRef<IErreur>& AErreur,
                                                           Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.EstExtrait = true;
  AXi.NumeroAuthentifiantENT = 0;
  try {
    TXiAuthentifiant* Table = TableDeBase<TXiAuthentifiant>();
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    if (!Table || !Services) throw std::runtime_error("IServicesConversionNet");
    TypeAuthentifiant A;
    Table->InitialiserContenu(A);
    A.GenreAuthentifiant = GAut_ENT;
    A.GenreConnexion = GConnex_Academie;
    A.Login = GenererLoginSelonGenre(*Table, AXi.Nom, AXi.Prenom, GAut_ENT, GConnex_Academie);
    A.MotDePasse = GenererMotDePasseSelonGenre(GAut_ENT);
    AXi.NumeroAuthentifiantENT = Services->CreerAuthentifiant(GetBaseXi(), A);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TNetInspecteurPedagogiqueAvantDorvan.CreerAuthentifiantENT");
  }
}

QV_INSTANCIATEUR_NET_DOR(INSPECTEURPEDAGOGIQUE, &TInstanciateurInspecteurPedagogique::Instancier)

}  // namespace qv
