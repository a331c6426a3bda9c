// The sent letters' stored layouts (stored name "LETTREENVOYEE", table TXiLettreEnvoyee, in a
// file ".ENV" of its own in the older bases that had one), written by the build from
// school/tables/contacts/TableDor_LettreEnvoyee.schema, and their instantiator:
//
//   PQV_KRT < 16                 TNetLettreEnvoyeeKRTAvant16_0_0   636 bytes  read only
//   PQV_KRT >= 16 < 20           TNetLettreEnvoyeeKRTAvant20_0_0    60 bytes  read only
//   PQV_VELTRAC < 11             TNetLettreEnvoyeeVLTAvant11_0_0    96 bytes (aligned)  read only
//   PQV_VELTRAC >= 11 < 12       TNetLettreEnvoyeeVLTAvant12_0_0    32 bytes  read only
//   PQV_VELTRAC >= 12 < 20       TNetLettreEnvoyeeVLTAvant20_0_0    57 bytes  read only
//   otherwise                    TNetLettreEnvoyee (on TNetLettreEnvoyeeCP)  62 bytes
//
// TypeNetLettreEnvoyeeCP (packed; a string counts 4 bytes): 0 Ident  4 _GenreDestinataire
//   8 NomDestinataire  12 IdentDestinataire  16 _GenreCible  20 NomCible  24 NomClasseCible
//   28 IdentCible  32 _Categorie  36 DateEnvoi  44 IdentFichierExterne (required)
//   48 LibelleLettreType  52 IdentLettreType  56 ProduitEnvoyeur (1)  57 IdentEntete  61 Media (1).
//   The two persons are idents in the table of their kind (TypeGenreIndividuMessage; a kind
//   beyond it leaves the number 0).
// TypeNetLettreEnvoyeeVLTAvant20_0_0: the same to offset 56, without header nor media; the
//   timetabling product's (KRTAvant20) has ProduitEnvoyeur on four bytes. The kinds of person
//   are in the eight-value coding: 0 teacher, 1 guardian, 2 student, 3 council president
//   (timetabling product, through the converter "C_Cvt_PresidentConseilKRTAvantDorvan"), 4 other
//   council participant (timetabling product, "C_Cvt_AutreParticipantConseilKRTAvantDorvan") or
//   staff (this product), 5 internship tutor (this product), 6 inspector, 7 company contact;
//   any other records "Genre destinataire inexistant !".
// TypeNetLettreEnvoyeeVLTAvant12_0_0: 0 Ident  4 GenreRessource (Word)  6 IdentRessource
//   10 Date  18 IdentLettreType  22 Commentaire  26 NomFichierArchive  30 CategorieCourrier (Word).
// TypeNetLettreEnvoyeeVLTAvant11_0_0 (aligned): 0 Bidon  4 Ident  8 GenreRessource
//   12 IdentRessource  16 Date  24 IdentLettreType  28 Commentaire (ANSI, 50)
//   79 NomFichierArchive (ANSI, 12)  92 CategorieCourrier.
// TypeNetLettreEnvoyeeKRTAvant16_0_0: 0 Ident  4 GenreDestinataire  5 Categorie
//   6 IdentRessource  10 Date  18 Commentaire (TypeChaineCourte50)  120 NomFichierArchive
//   (TypeChaineCourte255)  632 IdentLettreType.
// The records below 16 (12) name their archived file: it becomes an external file of genre 3
// (school/stored/people/ConversionsLettres.h); a name that is absolute or leaves the sent
// letters' folder, or a file that cannot be registered, drops the letter (journalled).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_LettreEnvoyee.enregistrement.h"
#include "school/stored/people/NetTableDor_LettreEnvoyee.schema.h"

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
