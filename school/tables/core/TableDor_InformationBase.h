// The journal of the school base: one entry per operation on the base as a whole (creation,
// conversions, imports, merges), with when, what, its result and the application that did it.
// A new entry (InitialiserContenu) carries the running application, the distribution country,
// the clock's date and a success.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/Version.h"
#include "tables/Xi.h"

namespace qv {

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

#define QV_CHAMPS_TypeInfoBaseVersion(C) \
  C(String, NomApplication)              \
  C(Cardinal, NoVersion)                 \
  C(Cardinal, NoSousVersion)             \
  C(Cardinal, NoRelease)                 \
  C(Cardinal, NoSousRelease)
QV_ENREGISTREMENT(TypeInfoBaseVersion)

#define QV_CHAMPS_TypeInfoBaseApplication(C)      \
  C(TypeInfoBaseVersion, Version)                 \
  C(String, IDNomProduit)                         \
  C(TypeInfoBaseTypeApplication, TypeAppli)       \
  C(TypeInfoBasePaysDistribution, PaysDistribution) \
  C(String, TitreApplication)
QV_ENREGISTREMENT(TypeInfoBaseApplication)

#define QV_CHAMPS_TypeInformationBase(C)                 \
  C(Cardinal, Ident)                                     \
  C(TDateTime, Date)                                     \
  C(TypeInfoBaseOperation, Operation)                    \
  C(TypeInfoBaseResultatOperation, ResultatOperation)    \
  C(String, ComplementInfo)                              \
  C(TypeInfoBaseApplication, ApplicationInfo)            \
  C(TypeInfoBaseVersion, BaseInfo)
QV_ENREGISTREMENT(TypeInformationBase)

// The version of the four numbers (each kept in one byte) and the application name.
TypeVersion VersionDeInfoBaseVersion(const TypeInfoBaseVersion& AVersion);
// The version cut to its first four numbers (missing ones 0).
TypeInfoBaseVersion InfoBaseVersionDeVersion(const TypeVersion& AVersion);
// Codes 1 to 7 give the country of that ordinal, anything else IBP_FRANCE.
TypeInfoBasePaysDistribution PaysDistributionDeCodePays(Integer ACodePays);
// Codes 0 to 8 give the kind of that ordinal, anything else IBTA_NonDefini.
TypeInfoBaseTypeApplication TypeApplicationDeGenre(Integer AGenre);

class TXiInformationBase : public TXiClientServeur<TypeInformationBase> {
  QV_CLASSE(TXiInformationBase)
 public:
  TXiInformationBase();

  // The empty entry pre-filled: IBR_Ok; the running application's version, product name, kind
  // and title (an empty version and IBTA_NonDefini when it has published no information); the
  // distribution country of the program's country code; the clock's date.
  void InitialiserContenu(TypeInformationBase& AEnregistrement) override;
  // The oldest entry's date (the last in the date-descending key); 0 when the journal is empty.
  TDateTime DatePremiereOperation() const;
  static bool EstImportAutomatique(const TypeInformationBase& AEnregistrement) {
    return AEnregistrement.Operation == IBO_ImportKRTAuto || AEnregistrement.Operation == IBO_ImportZQAuto;
  }

  TIndexComparaison<TypeInformationBase>* FIndexDate;  // !Date, Operation, ResultatOperation; non-unique
};

}  // namespace qv
