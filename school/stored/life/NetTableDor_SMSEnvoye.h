// The sent SMS's stored layouts (stored name "SMSENVOYE", table TXiSMSEnvoye, in a file ".SMS" of
// its own in the older bases that had one), written by the build from
// school/tables/life/TableDor_SMSEnvoye.schema (its generated NetTableDor_SMSEnvoye.schema.h
// lists the layouts with their sizes and offsets), and their instantiator.
//
// The current layout, TNetSMSEnvoye, is built on the shared TNetSMSEnvoyeCP.
//
// The table appears at 20.0.0.0 in PQV_DORVAN bases, in every version otherwise.
// The two persons are idents in the table of their kind (a kind beyond TypeGenreIndividuMessage
// leaves the number 0).
// TypeNetSMSEnvoyeVLTAvant20_0_0: the same; the timetabling product's (KRTAvant20, 81 bytes) has
//   ProduitEnvoyeur on four bytes (its low byte taken) and EstExtrait at 80. The kinds of person
//   are in the eight-value coding and the persons required (ConversionsLettres.h).
// TypeNetSMSEnvoyeVLTAvant12_0_0: VTSMID (TypeChaineCourte15), Texte (TypeChaineCourte160),
// Destinataire (TypeChaineCourte46), TelDestinataire (TypeChaineCourte20), Erreur
// (TypeChaineCourte100).
// TypeNetSMSEnvoyeVLTAvant11_0_0: VTSMID (ANSI, 19), Texte (ANSI, 160), Destinataire (ANSI, 46),
// TelDestinataire (ANSI, 23), Erreur (ANSI, 103). Below 12, GenreRessource is 0 student (the SMS
// went to its guardians: recipient a guardian without number, target the student with its class on
// the sending day), 1 teacher, 2 guardian, 3 staff, 4 internship tutor; the sending product is this
// one, the SMS extracted.
// TypeNetSMSEnvoyeKRTAvant16_0_0: VTSMID (TypeChaineCourte15), Telephone (TypeChaineCourte20),
// Erreur (TypeChaineCourte100), Texte (TypeChaineCourte160). The recipient (a teacher, guardian or
// student) is the target too. A record the unique identifier refuses at load (a second empty
// VTSMID) is that record's error.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_SMSEnvoye.enregistrement.h"
#include "school/stored/life/NetTableDor_SMSEnvoye.schema.h"

namespace qv {

// The school base's current layout: the recipient and the target in the table of their kind.
class TNetSMSEnvoye : public TNetSMSEnvoyeCP {
  QV_CLASSE(TNetSMSEnvoye)
 public:
  using TNetSMSEnvoyeCP::TNetSMSEnvoyeCP;
  void ConvertirNetEnXi(const TypeNetSMSEnvoyeCP& ANet, TypeSMSEnvoyeCP& AXi, TRef<IErreur>& AErreur,
                        Integer AFlag) override;
  void ConvertirXiEnNet(const TypeSMSEnvoyeCP& AXi, TypeNetSMSEnvoyeCP& ANet, TRef<IErreur>& AErreur,
                        Cardinal ANumero, Integer AFlag) override;
};

class TInstanciateurSMSEnvoye : public TInstanciateurSMSEnvoyeCP_Base {
 public:
  // Registers "SMSENVOYE" in the layout of the base's writer kind and version.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
