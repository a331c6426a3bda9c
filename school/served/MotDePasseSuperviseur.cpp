#include "school/served/MotDePasseSuperviseur.h"

#include "users/I_GestionBaseUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {

void GetMotDePasseCrypteSuperviseur(TypeMotDePasseCrypte& AMotDePasse) {
  const TXiUtilisateur* Utilisateurs = GetTableUtilisateurs();
  const Cardinal Numero = Utilisateurs ? Utilisateurs->NumeroSuperviseur() : 0;
  if (Numero != 0 && Utilisateurs->GetArticle(Numero, gaNil)) {
    AMotDePasse = Utilisateurs->Lire(Numero).MotDePasse;
    return;
  }
  AMotDePasse = TypeMotDePasseCrypte{};
  AMotDePasse.SetValeur(u"");
}

}  // namespace qv
