// The built-in articles of the users base, found or created each time the base is loaded: the
// profile "MonoProfil", the supervisor "SPR" and the guest "INV", the group "Administration"
// with every right and their two assignments, then this product's staff groups (found or
// created at every load), users and assignments (only in a table that was empty). Nothing is
// created in read-only mode; the numbers found are recorded even when 0. A creation that fails
// is journalled and the others go on. A client's copy (CoteServeur False) only finds them. The built-in users keep the empty password: the network
// identification never takes a user without a password (server/ServeurQv.cpp).
#pragma once

#include "core/base/ResourceString.h"
#include "tables/I_GestionnaireArticlesInitiaux.h"
#include "users/ImplServicesUTI.h"

namespace qv {

class TBaseXiUtilisateurs;

QV_RESOURCESTRING(SNomSuperviseur, u"Superviseur")
QV_RESOURCESTRING(SNomInvite, u"Invité")
QV_RESOURCESTRING(SNomGroupeAdministration, u"Administration")

inline constexpr char16_t CNomProfilMonoProfil[] = u"MonoProfil";
inline constexpr char16_t CPortProfilMonoProfil[] = u"49500";

// Keeps the users base (which outlives it: the base holds its managers).
class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxUTI(TBaseXiUtilisateurs* ABase) : FOperations(ABase) {}

 protected:
  const TOperationsBaseUtilisateurs& Operations() const { return FOperations; }
  // Articles are created only in the server's own base, never in read-only mode: a client's
  // copy receives them from the server with the server's idents.
  bool PeutCreer(bool ALectureSeule) const;

 private:
  TOperationsBaseUtilisateurs FOperations;
};

class TGestionnaireProfilsServeursInitiauxMonoProfil : public TGestionnaireArticlesInitiauxUTI {
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  // "MonoProfil" (port "49500") becomes the current profile.
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
};

class TGestionnaireUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  // The supervisor (first user of kind GU_SuperUtilisateur) and the guest (of kind GU_Invite),
  // numbered and protected.
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
};

class TGestionnaireUtilisateursInitiauxVLT : public TGestionnaireUtilisateursInitiaux {
 public:
  using TGestionnaireUtilisateursInitiaux::TGestionnaireUtilisateursInitiaux;
  // In a table that was empty: "CPE" (when no standard user exists), "Surveillants",
  // "Conseiller d'orientation", "Infirmier(e)", "Conseil de classe" (each when its login is
  // free), standard users, not protected.
  void CompleterArticlesInitiaux(Integer ANombreArticles) override;
};

class TGestionnaireGroupesUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  // The administration group: the first of kind GA_Admin, else the one named "Administration",
  // else created with every right; numbered and protected.
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
};

class TGestionnaireGroupesUtilisateursInitiauxVLT : public TGestionnaireGroupesUtilisateursInitiaux {
 public:
  using TGestionnaireGroupesUtilisateursInitiaux::TGestionnaireGroupesUtilisateursInitiaux;
  // Then the six staff groups of kind GA_Modif, found by name or created with their rights,
  // protected.
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
};

class TGestionnaireAffectationsUtilisateursInitiauxMonoProfil : public TGestionnaireArticlesInitiauxUTI {
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  // In the current profile, "Superviseur" then "Invité" in "Administration".
  void InitialiserArticlesSysteme(bool ALectureSeule) override;

 protected:
  // The user named AUtilisateur in the group named AGroupe in the current profile, when all
  // three exist and the user has no assignment there.
  void Affecter(const String& AUtilisateur, const String& AGroupe) const;
};

class TGestionnaireAffectationsUtilisateursInitiauxVLT : public TGestionnaireAffectationsUtilisateursInitiauxMonoProfil {
 public:
  using TGestionnaireAffectationsUtilisateursInitiauxMonoProfil::TGestionnaireAffectationsUtilisateursInitiauxMonoProfil;
  // In a table that was empty: each staff user in his group ("Encadrement social" gets nobody).
  void CompleterArticlesInitiaux(Integer ANombreArticles) override;
};

// Registers the four managers of this product with the users base.
void DeclarerGestionnairesArticlesInitiauxUTI(TBaseXiUtilisateurs* ABase);

}  // namespace qv
