#include "school/services/people/AccesOriginauxCopies.h"

#include "school/stored/people/NetTableDor_CopieUtilisateur.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

namespace {

// The number and name of the article of that ident in ATable (none: false).
template <class TTable, class TNom>
bool ChercherOriginal(const TTable* ATable, TNom ANomDe, Cardinal AIdent, Cardinal& ANumero, String& ANom) {
  ANumero = ATable ? ATable->NumeroDeIdent(AIdent) : 0;
  if (ANumero == 0) return false;
  typename TTable::TEnregistrement L;
  ATable->LireArticle(ANumero, L);
  ANom = ANomDe(L);
  return true;
}

template <class TTable>
Cardinal IdentOriginal(const TTable* ATable, Cardinal ANumero) {
  return ATable ? ATable->IdentDeNumero(ANumero) : 0;
}

}  // namespace

void InstallerAccesOriginauxCopies() {
  DefinirAccesOriginauxCopies(
      {[](bool AGroupe, Cardinal AIdent, Cardinal& ANumero, String& ANom) {
         if (AGroupe)
           return ChercherOriginal(GetTableGroupesUtilisateurs(), [](const TypeGroupeUtilisateurs& G) { return G.Nom; },
                                   AIdent, ANumero, ANom);
         return ChercherOriginal(GetTableUtilisateurs(), [](const TypeUtilisateur& U) { return U.NomUtilisateur; },
                                 AIdent, ANumero, ANom);
       },
       [](bool AGroupe, Cardinal ANumero) {
         return AGroupe ? IdentOriginal(GetTableGroupesUtilisateurs(), ANumero)
                        : IdentOriginal(GetTableUtilisateurs(), ANumero);
       }});
}

void RetirerAccesOriginauxCopies() { DefinirAccesOriginauxCopies({}); }

}  // namespace qv
