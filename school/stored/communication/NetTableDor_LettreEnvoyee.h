// The sent letters' stored layouts (stored name "LETTREENVOYEE", table TXiLettreEnvoyee, in a file
// ".ENV" of its own in the older bases that had one), written by the build from
// school/tables/communication/TableDor_LettreEnvoyee.schema (its generated
// NetTableDor_LettreEnvoyee.schema.h lists the layouts with their sizes and offsets), and their
// instantiator.
//
// The current layout, TNetLettreEnvoyee, is built on the shared TNetLettreEnvoyeeCP.
//
// TypeNetLettreEnvoyeeCP: IdentFichierExterne (required). The two persons are idents in the table
// of their kind (TypeGenreIndividuMessage; a kind beyond it leaves the number 0).
// TypeNetLettreEnvoyeeVLTAvant20_0_0: the same to offset 56, without header nor media; the
//   timetabling product's (KRTAvant20) has ProduitEnvoyeur on four bytes. The kinds of person
//   are in the eight-value coding: 0 teacher, 1 guardian, 2 student, 3 council president
//   (timetabling product, through the converter "C_Cvt_PresidentConseilKRTAvantDorvan"), 4 other
//   council participant (timetabling product, "C_Cvt_AutreParticipantConseilKRTAvantDorvan") or
//   staff (this product), 5 internship tutor (this product), 6 inspector, 7 company contact;
//   any other records "Genre destinataire inexistant !".
// TypeNetLettreEnvoyeeVLTAvant12_0_0: GenreRessource (Word), CategorieCourrier (Word).
// TypeNetLettreEnvoyeeVLTAvant11_0_0: Commentaire (ANSI, 50), NomFichierArchive (ANSI, 12).
// TypeNetLettreEnvoyeeKRTAvant16_0_0: Commentaire (TypeChaineCourte50), NomFichierArchive
// (TypeChaineCourte255). The records below 16 (12) name their archived file: it becomes an external
// file of genre 3 (school/stored/communication/ConversionsLettres.h); a name that is absolute or leaves
// the sent letters' folder, or a file that cannot be registered, drops the letter (journalled).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.enregistrement.h"
#include "school/stored/communication/NetTableDor_LettreEnvoyee.schema.h"

namespace qv {

// The school base's current layout: the recipient and the target in the table of their kind.
class TNetLettreEnvoyee : public TNetLettreEnvoyeeCP {
  QV_CLASSE(TNetLettreEnvoyee)
 public:
  using TNetLettreEnvoyeeCP::TNetLettreEnvoyeeCP;
  void ConvertirNetEnXi(const TypeNetLettreEnvoyeeCP& ANet, TypeLettreEnvoyeeCP& AXi, TRef<IErreur>& AErreur,
                        Integer AFlag) override;
  void ConvertirXiEnNet(const TypeLettreEnvoyeeCP& AXi, TypeNetLettreEnvoyeeCP& ANet, TRef<IErreur>& AErreur,
                        Cardinal ANumero, Integer AFlag) override;
};

class TInstanciateurLettreEnvoyee : public TInstanciateurLettreEnvoyeeCP_Base {
 public:
  // Registers "LETTREENVOYEE" in the layout of the base's writer kind and version.
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
