// The e-mail templates: changed field by field or whole, created from the table's initial record,
// deleted once deletable.
#include "school/services/communication/ServiceMailType.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/communication/TableDor_MailType.h"
#include "services/ServiceDeListe.h"

namespace qv {

// Serves e-mail templates kept in one table. Single-field changes, whole changes and deletions are
// handed to shared helpers that make the check and the write, while creation and whole change fill
// the record through one common function, so both write the same fields. The base class works on
// whatever table pointer it receives, and the derived class supplies the school's table and
// registers the interfaces. Methods return a null result on success, so a caller learns of a
// failure only from the exception.
QV_DEFINIR_CLASSE(TServiceMailTypeCP, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceMailType, TServiceMailTypeCP)

namespace {

// The products a template of this base names: the set holding PQV_DORVAN alone, stored as the
// byte 2 (PQV_DORVAN is no sending product; the byte is kept as it is).
constexpr TypeProduitsMessage cProduitsMailType{PQV_DORVAN};

// Writes the same seven fields for Creer and Modifier. A field not assigned here keeps what the
// record already held: the initial record's value on creation, the stored one on a change.
void RemplirMailType(TypeMailTypeCP& M, TypeOrigineCreationMailType AOrigineCreation, TypeCategorieModeleMail ACategorie,
                     const String& ALibelle, const String& AObjet, const String& ATexte,
                     TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  M._OrigineCreation = ValeurEntiereEnumereCP(AOrigineCreation);
  M._Categorie = CategorieModeleMailVersEntier(ACategorie);
  M.Libelle = ALibelle;
  M.Objet = AObjet;
  M.Texte = ATexte;
  M.ProduitsUtilisateurs = cProduitsMailType;
  M._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
}

}  // namespace

// Registers nothing itself: the derived constructor does so, once the table pointer is in place.
TServiceMailTypeCP::TServiceMailTypeCP(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase,
                                       TXiMailTypeCP* AMailTypes)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FMailTypes(AMailTypes) {}

TRef<IResultat> TServiceMailTypeCP::ModifierLibelle(Cardinal ANumeroMailType, const String& ALibelle) {
  // The member pointer picks the one field to replace; the template's other fields are not passed
  // and so stay as stored.
  ModifierChampVerifie(FMailTypes, ANumeroMailType, &TypeMailTypeCP::Libelle, ALibelle);
  return nullptr;
}

TRef<IResultat> TServiceMailTypeCP::ModifierObjet(Cardinal ANumeroMailType, const String& AObjet) {
  ModifierChampVerifie(FMailTypes, ANumeroMailType, &TypeMailTypeCP::Objet, AObjet);
  return nullptr;
}

TRef<IResultat> TServiceMailTypeCP::ModifierTexte(Cardinal ANumeroMailType, const String& ATexte) {
  ModifierChampVerifie(FMailTypes, ANumeroMailType, &TypeMailTypeCP::Texte, ATexte);
  return nullptr;
}

TRef<IResultat> TServiceMailTypeCP::Supprimer(Cardinal ANumeroMailType) {
  // The cascade is empty because no other record is detached here before the template goes.
  SupprimerArticleAvecCascade(this, FMailTypes, ANumeroMailType, true, [] {});
  return nullptr;
}

TServiceMailType::TServiceMailType(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceMailTypeCP(AListeProxies, ABase, TableDeBase<TXiMailType>(ABase)) {
  Recenser<IServiceMailType>(MasqueServicesBaseScolaire());
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceMailType, AListeProxies, ABase);
  // A list may already hold a service for the common interface; that one is then kept, and neither
  // the registration nor its conversions are repeated.
  if (!AListeProxies->ProxyRecense(IServiceMailTypeCP::IID)) {
    Recenser<IServiceMailTypeCP>(-1);
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceMailTypeCP, AListeProxies, ABase);
  }
}

TRef<IResultat> TServiceMailType::Creer(TypeOrigineCreationMailType AOrigineCreation, TypeCategorieModeleMail ACategorie,
                                        const String& ALibelle, const String& AObjet, const String& ATexte,
                                        TypeOptionsVisibiliteMessage AOptionsVisibilite, Cardinal& ANumeroCree) {
  // The number is assigned only after the creation returns, so when a check raises, the caller's
  // variable keeps its earlier value.
  ANumeroCree = CreerArticleVide(FMailTypes, [&](TypeMailTypeCP& M) {
    RemplirMailType(M, AOrigineCreation, ACategorie, ALibelle, AObjet, ATexte, AOptionsVisibilite);
  });
  return nullptr;
}

TRef<IResultat> TServiceMailType::Modifier(Cardinal ANumeroMailType, TypeOrigineCreationMailType AOrigineCreation,
                                           TypeCategorieModeleMail ACategorie, const String& ALibelle,
                                           const String& AObjet, const String& ATexte,
                                           TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  // Replaces the whole set of fields, so a caller must pass the unchanged values too: an empty
  // text overwrites the stored one.
  ModifierArticleVerifie(FMailTypes, ANumeroMailType, [&](TypeMailTypeCP& M) {
    RemplirMailType(M, AOrigineCreation, ACategorie, ALibelle, AObjet, ATexte, AOptionsVisibilite);
  });
  return nullptr;
}

QV_SERVICE_LOCAL(TServiceMailType)

}  // namespace qv
