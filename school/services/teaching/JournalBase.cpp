#include "school/services/teaching/JournalBase.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/teaching/ServiceInformationBase.interface.h"
#include "school/stored/people/OperationsBaseCourante.h"
#include "school/tables/teaching/TableDor_InformationBase.h"

namespace qv {

namespace {

// The journal's new entry for AOperation built from AModele's result, complement and version.
bool CreerSelonModele(const TypeInformationBase& AModele) {
  return AppelGarde(&GetServiceInformationBase, [&](IServiceInformationBase& S) {
    TypeInformationBase Modele = AModele;
    Cardinal Cree = 0;
    S.CreerSurModele(Modele, false, Cree);
  });
}

}  // namespace

bool EnregistrerOperationInformationBase(TypeInfoBaseOperation AOperation) {
  return AppelGarde(&GetServiceInformationBase, [&](IServiceInformationBase& S) {
    Cardinal Cree = 0;
    S.Creer(AOperation, Cree);
  });
}

bool EnregistrerResultatOperationInformationBase(TypeInfoBaseOperation AOperation, bool AEchec) {
  if (!AEchec) return EnregistrerOperationInformationBase(AOperation);
  TypeInformationBase Modele{};
  Modele.Operation = AOperation;
  Modele.ResultatOperation = IBR_Echec;
  return CreerSelonModele(Modele);
}

bool EnregistrerConversionInformationBase(TypeInfoBaseOperation AOperation, const TypeVersion& AVersion) {
  TypeInformationBase Modele{};
  Modele.Operation = AOperation;
  Modele.ResultatOperation = IBR_Ok;
  Modele.BaseInfo = InfoBaseVersionDeVersion(AVersion);
  return CreerSelonModele(Modele);
}

bool SupprimerInformationBase(Cardinal ANumeroInformationBase) {
  return AppelGarde(&GetServiceInformationBase,
                    [&](IServiceInformationBase& S) { S.Supprimer(ANumeroInformationBase); });
}

void InstallerEnregistrementConversionsBase() {
  DefinirEnregistrementConversionBase(
      [](const TypeVersion& AVersion) { return EnregistrerConversionInformationBase(IBO_Conversion, AVersion); });
}

}  // namespace qv
