/*
 * Converts the establishment's documents between their stored and loaded forms, in both
 * directions. Each direction copies the plain fields first, then leaves the nested link to the
 * functions shared with the teachers' documents, so a change to those functions affects both
 * tables.
 */
#include "school/stored/communication/NetTableDor_DocJointEtablissement.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/communication/NetTableDor_DocumentJoint.h"
#include "school/tables/communication/TableDor_DocJointEtablissement.h"

namespace qv {

void TNetDocJointEtablissement::ConvertirNetEnXi(const TypeNetDocJointEtablissement& ANet,
                                                 TypeDocJointEtablissement& AXi, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The document's own ident goes along only to name it in the journal if its link is faulty.
  LienExterneNetEnXi(*this, ANet.LienExterne, ANet.Ident, AXi.LienExterne, AErreur);
}

void TNetDocJointEtablissement::ConvertirXiEnNet(const TypeDocJointEtablissement& AXi,
                                                 TypeNetDocJointEtablissement& ANet, TRef<IErreur>& AErreur, Cardinal,
                                                 Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  // The link's file number becomes an ident again here, the reverse of the reading above.
  LienExterneXiEnNet(*this, AXi.LienExterne, ANet.LienExterne, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(DOCJOINTETABLISSEMENT, &TInstanciateurDocJointEtablissement::Instancier)

}  // namespace qv
