/*
 * Converts staff members between their stored records and the in-memory table, and fills an empty
 * staff table with five built-in members. Each conversion copies the fields held alike, then
 * treats the enumerations stored on four bytes. Records from before the workspace login existed
 * get one made while they are read. The built-in members are found or created through the
 * conversion services and then marked with their origin, by which later searches find them.
 */
#include "school/stored/people/NetTableDor_Personnel.h"

#include <type_traits>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/TableDor_Personnel.h"

namespace qv {

QV_RESOURCESTRING(SPersonnelChefDEtab, u"Chef d'établissement")
QV_RESOURCESTRING(SPersonnelCPE, u"CPE")
QV_RESOURCESTRING(SPersonnelAssSociale, u"Ass. sociale")
QV_RESOURCESTRING(SPersonnelSurveillant, u"Surveillant")
QV_RESOURCESTRING(SPersonnelConseilDiscipline, u"Conseil de discipline")
QV_RESOURCESTRING(SFonctionPersonnelProviseur, u"Proviseur")
QV_RESOURCESTRING(SFonctionPersonnelCPE, u"CPE")
QV_RESOURCESTRING(SFonctionPersonnelAssSociale, u"Assistante sociale")
QV_RESOURCESTRING(SFonctionPersonnelSurveillant, u"Surveillant")

namespace {

// The member's digital-workspace login record, made through the login service: the table's
// defaults for staff, a login generated from the names, a generated password. A refusal that is
// one of the program's own errors gives 0 (journalled); anything else goes on up.
Cardinal CreerAuthentifiantENTPersonnel(const TNetXiDor& T, const TypePersonnel& X) {
  try {
    return CreerAuthentifiantPersonnelProfs(T.GetBaseXi(), X.Nom, X.Prenom, GAut_ENT);
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(u"TNetPersonnelAvantDorvan");
    return 0;
  }
}

// The older layouts: the fields they hold, the origin by its low byte; below 20 the workspace
// login the layout did not have.
template <class TTable, class TNet>
void ConvertirPersonnelAncien(TTable& T, const TNet& N, TypePersonnel& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(T, N, X, E);
  // Set after the general copy, from the low byte alone: a stored 0x00000003 counts as 3.
  X.OrigineCreation = EnumerationOctetBas<TypeOrigineCreationPersonnel>(N.OrigineCreation, E);
  // Must follow the copy, since the login is generated from X.Nom and X.Prenom. The test is made
  // at compile time, so the other older layouts, which store this login's ident, never create a
  // second one. A result of 0 leaves the member loaded without a workspace login.
  if constexpr (std::is_same_v<TNet, TypeNetPersonnelAvantDorvan>) X.NumeroAuthentifiantENT = CreerAuthentifiantENTPersonnel(T, X);
}

}  // namespace

QV_CONVERSIONS_Personnel

void TNetPersonnel::ConvertirNetEnXi(const TypeNetPersonnel& ANet, TypePersonnel& AXi, TRef<IErreur>& AErreur,
                                     Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.OrigineCreation = EnumerationOctetBas<TypeOrigineCreationPersonnel>(ANet.OrigineCreation, AErreur);
  // This link state is read only here: the older layouts end before it, and
  // ConvertirPersonnelAncien does not set it.
  AXi.EtatLienUtilisateur = EnumerationOctetBas<TypeEtatLienUtilisateur>(ANet.EtatLienUtilisateur, AErreur);
}

void TNetPersonnel::ConvertirXiEnNet(const TypePersonnel& AXi, TypeNetPersonnel& ANet, TRef<IErreur>& AErreur,
                                     Cardinal ANumero, Integer AFlag) {
  (void)ANumero, (void)AFlag;
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  // The ordinal is widened to the four stored bytes, leaving the upper ones zero, which matches
  // the reading by the low byte.
  ANet.OrigineCreation = static_cast<Cardinal>(AXi.OrigineCreation);
  ANet.EtatLienUtilisateur = static_cast<Cardinal>(AXi.EtatLienUtilisateur);
}

void TGestionnaireArticlesInitiauxPersonnel::CompleterArticlesInitiaux(Integer ANombreArticles) {
  TXiPersonnel* Table = BaseXiDor().Table<TXiPersonnel>();
  // One existing member is enough to stop everything: a built-in member deleted by the user does
  // not come back while the table holds anybody else.
  if (!Table || ANombreArticles != 0) return;
  const TXiFonctionPersonnel* Fonctions = BaseXiDor().Table<TXiFonctionPersonnel>();
  struct TMembre {
    TypeOrigineCreationPersonnel Origine;
    TResourceString Nom;
    const TResourceString* Fonction;
  };
  // The function's label is kept apart from the member's name because they can differ: "Ass.
  // sociale" is given the function "Assistante sociale". The disciplinary council has no function,
  // hence the null pointer tested below.
  const TMembre Membres[] = {{OCPe_Expl_ChefDEtab, SPersonnelChefDEtab, &SFonctionPersonnelProviseur},
                             {OCPe_Expl_CPE, SPersonnelCPE, &SFonctionPersonnelCPE},
                             {OCPe_Expl_AssSociale, SPersonnelAssSociale, &SFonctionPersonnelAssSociale},
                             {OCPe_Expl_Surveillant, SPersonnelSurveillant, &SFonctionPersonnelSurveillant},
                             {OCPe_Expl_ConseilDiscipline, SPersonnelConseilDiscipline, nullptr}};
  constexpr const char16_t* CLieu = u"TGestionnaireArticlesInitiauxPersonnel";
  for (const TMembre& M : Membres) {
    // The origin counts before the name, so a renamed built-in member is not duplicated.
    if (Table->NumeroDeOrigine(M.Origine) != 0) continue;
    const String Nom = Texte(M.Nom);
    Cardinal Numero = Table->NumeroDeNomPrenom(Nom, String());
    if (Numero == 0) {
      // Only a member created here is given a function; one found by its name keeps the function
      // it has.
      Numero = CreerParServices(
          CLieu, [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerPersonnel(B, Nom, String()); });
      // Gives 0 when the row names no function, when the functions' table is absent or when no
      // function bears that name; the member is then kept without one.
      const Cardinal Fonction = M.Fonction && Fonctions ? Fonctions->NumeroDeNom(Texte(*M.Fonction)) : 0;
      if (Numero != 0 && Fonction != 0)
        CreerParServices(CLieu, [&](IServicesConversionNet& S, TBaseXi* B) {
          // A second call, because CreerPersonnel takes only the names. The number is returned to
          // suit CreerParServices, and that result is not used: the origin is set below either
          // way.
          S.ModifierFonctionPersonnel(B, Numero, Fonction);
          return Numero;
        });
    }
    // Reached both by a member found by name and by one just created; 0 means that the creation
    // failed.
    if (Numero != 0) AdopterOrigine(*Table, Numero, M.Origine, CLieu);
  }
}

QV_INSTANCIATEUR_NET_DOR(PERSONNEL, &TInstanciateurPersonnel::Instancier)

}  // namespace qv
