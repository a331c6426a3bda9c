// The kinds of a base journal entry: its operation, its result, the application that wrote it
// and its distribution country.
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

// Values follow the order of the names, so a new operation inserted in the middle renumbers all
// the later ones, and an entry kept by number would then read as another operation. No assertion
// guards the order here. Zero does not mean the same thing in the four enumerations: it is
// IBO_NonDefini for an operation, but IBR_Ok for a result, IBTA_Monoposte for an application and
// IBP_FRANCE for a country. An entry left at zero therefore reads as a successful undefined
// operation, and an unknown application must be set explicitly to IBTA_NonDefini, the last value
// of its list.
QV_ENUMERATION(TypeInfoBaseOperation, IBO_NonDefini, IBO_Creation, IBO_CreationDepuisAncienneBase, IBO_Conversion,
               IBO_ImportAbsRetBase, IBO_ImportAbsRetDBF, IBO_ImportAutreBase, IBO_ImportMoyenne,
               IBO_ImportFichiersAppreciation, IBO_ImportMaquette, IBO_ImportAsciiEleve, IBO_ImportAsciiLienGroupeEleve,
               IBO_ImportOrientation, IBO_ImportMotifAbsRet, IBO_ImportAppreciation, IBO_ImportInspecteurs,
               IBO_ImportDisciplines, IBO_ImportLoginsMDPProfs, IBO_ImportLoginsMDPResponsables,
               IBO_ImportLoginsMDPEleves, IBO_ImportLoginsMDPPersonnels, IBO_ImportLoginsMDPInspecteurs,
               IBO_CreationGEP, IBO_ImportGEPEleve, IBO_ImportGEPMajEleve, IBO_ImportGEPOrientation,
               IBO_ImportGEPAbsRet, IBO_ImportGEPMajProf, IBO_ImportGEPProf, IBO_CreationKRT, IBO_ImportKRT,
               IBO_ImportKRTMajEleve, IBO_ImportKRTEleve, IBO_ImportKRTMajProf, IBO_ImportKRTAbsProf,
               IBO_ImportKRTProf, IBO_ImportKRTAuto, IBO_ImportCOBAAbs, IBO_CreationZQ, IBO_ImportZQ,
               IBO_ImportZQMajEleve, IBO_ImportZQEleve, IBO_ImportZQAuto, IBO_CreationSCO, IBO_ImportSCO,
               IBO_ImportSCOMaj, IBO_CreationSTS, IBO_ImportSTSMaj, IBO_CreationSTS2emeEtablissement,
               IBO_ImportSTSCorrespondance, IBO_ImportSTSMajEtNouveaux, IBO_ImportSTSNouveaux,
               IBO_STSFusionDesEtablissements, IBO_ImportSCOCodification, IBO_ImportSCOMajEtNouveaux,
               IBO_CreationSCOEtAppartenance, IBO_ImportSCOEtAppartenance, IBO_ImportSCOMajEtAppartenance,
               IBO_ImportSCOMajEtNouveauxEtAppartenance, IBO_Fusion, IBO_ConversionGrilleHoraire, IBO_CreationPROECO,
               IBO_ImportPROECOMaj, IBO_CreationPROECO2emeEtablissement, IBO_ImportPROECOCorrespondance,
               IBO_ImportPROECOMajEtNouveaux, IBO_ImportPROECONouveaux, IBO_PROECOFusionDesEtablissements)
QV_ENUMERATION(TypeInfoBaseResultatOperation, IBR_Ok, IBR_Echec)
QV_ENUMERATION(TypeInfoBaseTypeApplication, IBTA_Monoposte, IBTA_Client, IBTA_Serveur, IBTA_Relais,
               IBTA_ServeurHTTP, IBTA_Controleur, IBTA_ServiceWeb, IBTA_ClientAdministration, IBTA_Dastrel,
               IBTA_NonDefini)
QV_ENUMERATION(TypeInfoBasePaysDistribution, IBP_FRANCE, IBP_ITALIE, IBP_BELGIQUE, IBP_SUISSE, IBP_PAYSBAS,
               IBP_ALLEMAGNE, IBP_ANGLETERRE, IBP_MAROC)

}  // namespace qv
