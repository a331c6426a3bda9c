#include "school/stored/people/InitialisationSchoolStore.h"

#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/people/NetTableDor_Eleve.h"
#include "school/stored/people/NetTableDor_EleveHistorique.h"
#include "school/stored/people/NetTableDor_Entete.h"
#include "school/stored/people/NetTableDor_InformationBase.h"
#include "school/stored/people/NetTableDor_RapportDImport.h"
#include "school/stored/people/NetTableDor_RegimeSortie.h"
#include "school/stored/people/NetTablesAnciennesDor.h"
#include "school/stored/people/VltColon.h"
#include "school/stored/people/InstanciateursAutorisations.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_AutorisationPersonnel.h"
#include "school/tables/core/TableDor_AutorisationProfesseur.h"
#include "school/tables/core/TableDor_CopieUtilisateur.h"
#include "school/tables/core/TableDor_CopieGroupeUtilisateur.h"

namespace qv {

namespace {

// An instantiator of the login records' and rights' layer, given the table of its class.
template <class TTable, TNetXi* (*Instancier)(TNetBaseMonoFichier&, TTable*)>
TNetXi* InstancierAvecTable(TNetBaseDor* ANetBase) {
  return Instancier(*ANetBase, ANetBase->GetBaseXi() ? ANetBase->GetBaseXi()->ChercherTable<TTable>() : nullptr);
}

}  // namespace

void InitialiserSchoolStore() {
  RecenserInstanciateurNet(u"AUTHENTIFIANT", &InstancierAvecTable<TXiAuthentifiant, &InstancierAuthentifiant>);
  RecenserInstanciateurNet(u"AUTORISATIONPERSONNEL",
                           &InstancierAvecTable<TXiAutorisationPersonnel, &InstancierAutorisationPersonnel>);
  RecenserInstanciateurNet(u"AUTORISATIONPROFESSEUR",
                           &InstancierAvecTable<TXiAutorisationProfesseur, &InstancierAutorisationProfesseur>);
  RecenserInstanciateurNet(u"COPIEGROUPEUTILISATEUR",
                           &InstancierAvecTable<TXiCopieGroupeUtilisateur, &InstancierCopieGroupeUtilisateur>);
  RecenserInstanciateurNet(u"COPIEUTILISATEUR", &InstancierAvecTable<TXiCopieUtilisateur, &InstancierCopieUtilisateur>);
  RecenserInstanciateurNet(u"ELEVE", &TInstanciateurEleve::Instancier);
  RecenserInstanciateurNet(u"ELEVEHISTORIQUE", &TInstanciateurEleveHistorique::Instancier);
  RecenserInstanciateurNet(u"ENTETE", &TInstanciateurEntete::Instancier);
  RecenserInstanciateurNet(u"INFORMATIONBASE", &TInstanciateurInformationBase::Instancier);
  RecenserInstanciateurNet(u"RAPPORTDIMPORT", &TInstanciateurRapportDImport::Instancier);
  RecenserInstanciateurNet(u"REGIMESORTIE", &TInstanciateurRegimeSortie::Instancier);
  RecenserInstanciateursAnciensDor();
  InitialiserParametresBaseDor();
  // The catalogue of list columns is built once for the process.
  if (!CatalogueColonnes()) ConstruireCatalogueColonnes();
}

}  // namespace qv
