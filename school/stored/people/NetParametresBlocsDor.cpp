#include "school/stored/people/NetParametresBlocsDor.h"

#include "school/stored/people/NetParametresCalendrier.h"
#include "school/stored/people/NetParametresConfiguration.h"
#include "school/stored/people/NetParametresDastrel.h"
#include "school/stored/people/NetParametresEtablissement.h"
#include "school/stored/people/NetParametresNotation.h"
#include "school/stored/people/NetParametresPropriete.h"
#include "school/stored/people/NetParametresTachesAuto.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/parameters/ParametresDor_AbsenceEleve.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/ParametresDor_Calculateur.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/parameters/ParametresDor_DEP.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_ExportNotanet.h"
#include "school/tables/parameters/ParametresDor_GEP.h"
#include "school/tables/parameters/ParametresDor_Identite.h"
#include "school/tables/parameters/ParametresDor_Impression.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/parameters/ParametresDor_Monoposte.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.h"
#include "school/tables/parameters/ParametresDor_Ressources.h"
#include "school/tables/parameters/ParametresDor_Site.h"
#include "school/tables/parameters/ParametresDor_Statistiques.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

namespace {

template <class TBloc, class TParametres>
void AjouterBloc(TNetDonneeParametresBaseDor& ADonnee, TNetBase* ANetBase, TBaseXiDor* ABaseXi, const char16_t* ANom) {
  TParametres* Parametres = ABaseXi ? ABaseXi->Parametres<TParametres>() : nullptr;
  ADonnee.AjouterParametres(CreerPossede<TBloc>(ANetBase, Parametres, String(ANom)));
}

}  // namespace

void CreerBlocsParametresDor(TNetDonneeParametresBaseDor& ADonnee, TNetBase* ANetBase, TBaseXiDor* ABaseXi) {
  AjouterBloc<TNetParametresAbsenceEleve, TParametresAbsenceEleve>(ADonnee, ANetBase, ABaseXi, u"ABS");
  AjouterBloc<TNetParametresBrevet, TParametresBrevet>(ADonnee, ANetBase, ABaseXi, u"BRE");
  AjouterBloc<TNetParametresContact, TParametresContact>(ADonnee, ANetBase, ABaseXi, u"CTCT");
  AjouterBloc<TNetParametresDEP, TParametresDEP>(ADonnee, ANetBase, ABaseXi, u"DEP");
  AjouterBloc<TNetParametresExportNotanet, TParametresExportNotanet>(ADonnee, ANetBase, ABaseXi, u"EXP");
  AjouterBloc<TNetParametresGEP, TParametresGEP>(ADonnee, ANetBase, ABaseXi, u"PGEP");
  AjouterBloc<TNetParametresGrille, TParametresGrille>(ADonnee, ANetBase, ABaseXi, u"GRL");
  AjouterBloc<TNetParametresAnnee, TParametresAnnee>(ADonnee, ANetBase, ABaseXi, u"ANNEE");
  AjouterBloc<TNetParametresCalculateur, TParametresCalculateur>(ADonnee, ANetBase, ABaseXi, u"CALC");
  AjouterBloc<TNetParametresConfiguration, TParametresConfiguration>(ADonnee, ANetBase, ABaseXi, u"PCF");
  AjouterBloc<TNetParametresIdentite, TParametresIdentite>(ADonnee, ANetBase, ABaseXi, u"PID");
  AjouterBloc<TNetParametresImpression, TParametresImpression>(ADonnee, ANetBase, ABaseXi, u"IMP");
  AjouterBloc<TNetParametresLibelle, TParametresLibelle>(ADonnee, ANetBase, ABaseXi, u"LIBL");
  AjouterBloc<TNetParametresMonoposte, TParametresMonoposte>(ADonnee, ANetBase, ABaseXi, u"MON");
  AjouterBloc<TNetParametresNotation, TParametresNotation>(ADonnee, ANetBase, ABaseXi, u"NOT");
  AjouterBloc<TNetParametresPrevisionnel, TParametresPrevisionnel>(ADonnee, ANetBase, ABaseXi, u"PRV");
  AjouterBloc<TNetParametresPropriete, TParametresPropriete>(ADonnee, ANetBase, ABaseXi, u"PROP");
  AjouterBloc<TNetParametresRessources, TParametresRessources>(ADonnee, ANetBase, ABaseXi, u"RESS");
  AjouterBloc<TNetParametresSite, TParametresSite>(ADonnee, ANetBase, ABaseXi, u"SIT");
  AjouterBloc<TNetParametresStatistiques, TParametresStatistiques>(ADonnee, ANetBase, ABaseXi, u"STAT");
  AjouterBloc<TNetParametresTachesAuto, TParametresTachesAuto>(ADonnee, ANetBase, ABaseXi, u"PTA");
}

TNetParametresBase* CreerBlocDastrel(TNetDonneeParametresBaseDor& ADonnee, TNetBase* ANetBase, TBaseXiDor* ABaseXi) {
  AjouterBloc<TNetParametresDastrel, TParametresDastrel>(ADonnee, ANetBase, ABaseXi, cNomBlocDastrel);
  return ADonnee.Bloc(cNomBlocDastrel);
}

void DonnerVersionBase(TBaseXiDor& ABaseXi, const TypeVersion& AVersion) {
  if (auto* Propriete = ABaseXi.Parametres<TParametresPropriete>()) Propriete->SetVersionApplication(AVersion);
}

}  // namespace qv
