/*
 * Converts stored civility records to and from TypeCivilite, then makes sure the base holds the
 * built-in civilities. The current layout stores the origin as a number, while the older layouts
 * share a helper that deduces it from the name. The instantiator declares the layout, then
 * attaches to the base a manager whose pass looks records up by those origins first and by label
 * second. That pass can write to the base, so each writing branch tests the read-only flag.
 */
#include "school/stored/lists/NetTableDor_Civilite.h"

#include "core/config/JournalEvenements.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/people/OperationsTablesDirectes.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Civilite.h"

namespace qv {

QV_RESOURCESTRING(SCiviliteMonsieur, u"M.")
QV_RESOURCESTRING(SCiviliteMademoiselle, u"Mlle")
QV_RESOURCESTRING(SCiviliteMadame, u"Mme")
QV_RESOURCESTRING(SCiviliteMonsieurMadame, u"M. et Mme")

namespace {

// An older civility: the ident and the name, the origin as the product that wrote the layout
// names the built-in ones (AVariante: its kind, 2 the timetabling product, 3 this one).
void ConvertirCiviliteAncienne(Integer AVariante, Cardinal AIdent, const String& ANom, TypeCivilite& AXi) {
  AXi.Ident = AIdent;
  AXi.Nom = ANom;
  AXi.OrigineCreation = OrigineCivilitePredefinie(ANom, AVariante);
}

}  // namespace

void TNetCivilite::ConvertirNetEnXi(const TypeNetCivilite& ANet, TypeCivilite& AXi, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The origin is stored as a plain Cardinal, so it is turned back into the enumeration apart from
  // the copied fields, with AErreur at hand for the conversion.
  AXi.OrigineCreation = EnumerationStockee<TypeOrigineCreationCivilite>(ANet.OrigineCreation, AErreur);
}

void TNetCivilite::ConvertirXiEnNet(const TypeCivilite& AXi, TypeNetCivilite& ANet, TRef<IErreur>& AErreur, Cardinal,
                                    Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.OrigineCreation = static_cast<Cardinal>(AXi.OrigineCreation);
}

void TNetCiviliteVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetCiviliteVLTAvant11_0_0& ANet, TypeCivilite& AXi,
                                                  TRef<IErreur>&, Integer) {
  ConvertirCiviliteAncienne(PQV_VELTRAC, ANet.Ident, ANet.Nom.TexteLu(), AXi);
}

void TNetCiviliteVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetCiviliteVLTAvant12_0_0& ANet, TypeCivilite& AXi,
                                                  TRef<IErreur>&, Integer) {
  ConvertirCiviliteAncienne(PQV_VELTRAC, ANet.Ident, TexteCourtBorne(ANet.Nom), AXi);
}

// Here the label field supplies the name, and PQV_KRT makes the helper read it with that product's
// wording, so "M,Mme" is recognised as the joint civility.
void TNetCiviliteKRTAvant1600::ConvertirNetEnXi(const TypeNetCiviliteKRTAvant1600& ANet, TypeCivilite& AXi,
                                                TRef<IErreur>&, Integer) {
  ConvertirCiviliteAncienne(PQV_KRT, ANet.Ident, TexteCourtBorne(ANet.Libelle), AXi);
}

void TGestionnaireArticlesInitiauxCivilite::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiCivilite* Table = BaseXiDor().Table<TXiCivilite>();
  // Without the table in this base there is nothing to initialise.
  if (!Table) return;
  struct TPredefinie {
    TypeOrigineCreationCivilite Origine;
    String Libelle;
    bool Renommer;
  };
  // Only the joint civility can be renamed, and only when the manager was built with the flag.
  const TPredefinie Predefinies[] = {
      {OCC_Pre_Monsieur, Texte(SCiviliteMonsieur), false},
      {OCC_Pre_Mademoiselle, Texte(SCiviliteMademoiselle), false},
      {OCC_Pre_Madame, Texte(SCiviliteMadame), false},
      {OCC_Pre_MonsieurMadame, Texte(SCiviliteMonsieurMadame), FRenommerMonsieurMadame},
  };
  // The services may be absent; the calls below then fall back on the direct table operations.
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  for (const TPredefinie& P : Predefinies) {
    Cardinal Numero = Table->NumeroDeChamp(Table->FIndexOrigine, &TypeCivilite::OrigineCreation, P.Origine);
    // The try block covers one civility at a time, so a failure on one does not stop the following
    // ones.
    try {
      if (Numero == 0) {
        // The label search runs on a read-only base too: a match is then kept as built in below,
        // but its origin is not written.
        Numero = Table->ChercherParNom(P.Libelle);
        if (Numero != 0 && !ALectureSeule) {
          if (Services) Services->ModifierOrigineCreationCivilite(&BaseXiDor(), Numero, P.Origine);
          else ModifierOrigineCreationCiviliteTable(&BaseXiDor(), Numero, P.Origine);
        } else if (Numero == 0 && !ALectureSeule) {
          TypeCivilite C;
          Table->InitialiserContenu(C);
          C.OrigineCreation = P.Origine;
          C.Nom = P.Libelle;
          // Numero changes only once creation has returned; if creation throws, it stays 0 and
          // nothing is registered for this origin.
          Numero = Services ? Services->CreerCivilite(&BaseXiDor(), C) : CreerCiviliteTable(&BaseXiDor(), C);
        }
      } else if (P.Renommer && !ALectureSeule) {
        TypeCivilite C = Table->Lire(Numero);
        // A joint civility stored as "M,Mme" differs from "M. et Mme" and is rewritten once; on a
        // later pass the names match and no write takes place.
        if (C.Nom != P.Libelle) {
          C.Nom = P.Libelle;
          Table->Modifier(Numero, C);
        }
      }
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TGestionnaireArticlesInitiauxCivilite.InitialiserArticlesSysteme");
    }
    // Placed after the catch so that a record already found is still registered when its update
    // failed.
    if (Numero != 0) Table->AjouterCivilitePredefinie(Numero);
  }
}

TNetXi* TInstanciateurCivilite::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  if (TBaseXi* Base = ANetBase->GetBaseXi()) {
    // A version 15 base of PQV_KRT gives true, a version 16 base false.
    const bool Renommer =
        ANetBase->GetProduitOrigine() == PQV_KRT && VersionInferieure(ANetBase->GetVersion(), CreerVersion({16}));
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiCivilite::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxCivilite>(Base, Renommer).get()));
  }
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(CIVILITE, &TInstanciateurCivilite::Instancier)

}  // namespace qv
