// The sent SMS's stored layouts (stored name "SMSENVOYE", table TXiSMSEnvoye, in a file ".SMS" of
// its own in the older bases that had one), written by the build from
// school/tables/contacts/TableDor_SMSEnvoye.schema, and their instantiator:
//
//   PQV_KRT < 16                 TNetSMSEnvoyeKRTAvant16_0_0   631 bytes  read only
//   PQV_KRT >= 16 < 20           TNetSMSEnvoyeKRTAvant20_0_0    81 bytes  read only
//   PQV_VELTRAC < 11             TNetSMSEnvoyeVLTAvant11_0_0   392 bytes (aligned)  read only
//   PQV_VELTRAC >= 11 < 12       TNetSMSEnvoyeVLTAvant12_0_0   725 bytes  read only
//   PQV_VELTRAC >= 12 < 20       TNetSMSEnvoyeVLTAvant20_0_0    78 bytes  read only
//   otherwise                    TNetSMSEnvoye (on TNetSMSEnvoyeCP)  78 bytes
//
// The table appears at 20.0.0.0 in PQV_DORVAN bases, in every version otherwise.
// TypeNetSMSEnvoyeCP (packed; a string counts 4 bytes): 0 Ident  4 VTSMID  8 DateEnvoi
//   16 _GenreCible  20 NomCible  24 NomClasseCible  28 IdentCible  32 _GenreDestinataire
//   36 NomDestinataire  40 TelDestinataire  44 IdentDestinataire  48 LibelleSMSType
//   52 IdentSMSType  56 Texte  60 CodeStatut  64 Erreur  68 Cout  76 ProduitEnvoyeur (1)
//   77 EstExtrait. The two persons are idents in the table of their kind (a kind beyond
//   TypeGenreIndividuMessage leaves the number 0).
// TypeNetSMSEnvoyeVLTAvant20_0_0: the same; the timetabling product's (KRTAvant20, 81 bytes) has
//   ProduitEnvoyeur on four bytes (its low byte taken) and EstExtrait at 80. The kinds of person
//   are in the eight-value coding and the persons required (ConversionsLettres.h).
// TypeNetSMSEnvoyeVLTAvant12_0_0: 0 Ident  4 VTSMID (TypeChaineCourte15)  36 DateEnvoi
//   44 GenreRessource  45 IdentRessource  49 IdentSMSType  53 Texte (TypeChaineCourte160)
//   375 Destinataire (TypeChaineCourte46)  469 TelDestinataire (TypeChaineCourte20)
//   511 CodeStatut  515 Erreur (TypeChaineCourte100)  717 Cout.
// TypeNetSMSEnvoyeVLTAvant11_0_0 (aligned): 0 Ident  4 VTSMID (ANSI, 19)  24 DateEnvoi
//   32 GenreRessource  36 IdentRessource  40 IdentSMSType  44 Texte (ANSI, 160)
//   205 Destinataire (ANSI, 46)  252 TelDestinataire (ANSI, 23)  276 CodeStatut
//   280 Erreur (ANSI, 103)  384 Cout.
//   Below 12, GenreRessource is 0 student (the SMS went to its guardians: recipient a guardian
//   without number, target the student with its class on the sending day), 1 teacher,
//   2 guardian, 3 staff, 4 internship tutor; the sending product is this one, the SMS extracted.
// TypeNetSMSEnvoyeKRTAvant16_0_0: 0 Ident  4 VTSMID (TypeChaineCourte15)  36 DateEnvoi
//   44 GenreDestinataire  45 IdentDestinataire  49 IdentSMSType  53 Telephone
//   (TypeChaineCourte20)  95 CodeStatut  99 Erreur (TypeChaineCourte100)  301 Cout  309 Texte
//   (TypeChaineCourte160); the recipient (a teacher, guardian or student) is the target too.
// A record the unique identifier refuses at load (a second empty VTSMID) is that record's error.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_SMSEnvoye.enregistrement.h"
#include "school/stored/people/NetTableDor_SMSEnvoye.schema.h"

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
