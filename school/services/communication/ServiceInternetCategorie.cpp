/*
 * Carries out the operations on news categories over the category table, and goes through other
 * registered services for whatever lies outside it: the external files' service for the picture,
 * the news items' service for the items. The category record holds the number of its picture's
 * file, 0 when it has none, so each picture change has to keep record and file in step. Operations
 * that touch several records group their writes with DansTransaction. Reading the picture takes a
 * separate path, through the server interface, and fills the caller's stream.
 */
#include "school/services/communication/ServiceInternetCategorie.h"

#include "core/base/Chaines.h"
#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"  // CMasqueServicesBaseScolaire
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "services/ServiceDeListe.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceInternetCategorie, TServicesBaseTransactionnel)


TServiceInternetCategorie::TServiceInternetCategorie(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiInternetCategorie>(ABase)) {
  // Only this interface is tested for an earlier holder. The server interface below is registered
  // at each construction.
  if (!AListeProxies->ProxyRecense(IServiceInternetCategorie::IID)) {
    Recenser<IServiceInternetCategorie>(CMasqueServicesBaseScolaire);
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceInternetCategorie, AListeProxies, ABase);
  }
  const TRef<TProxyAutoServiceInvocable> Proxy = TProxyAutoServiceInvocable::Creer<IServiceInternetCategorieServeur>();
  // The method is found by its name as text, so renaming LireImage means changing this string too.
  Proxy->DefinirAutorisationsSpeciales(u"LireImage", 12);
  RecenserProxy(IServiceInternetCategorieServeur::IID, Proxy, 8);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceInternetCategorieServeur, AListeProxies, ABase);
}

void TServiceInternetCategorie::CreerSurModele(const TypeInternetCategorie& AInternetCategorie, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AInternetCategorie);
}

void TServiceInternetCategorie::Creer(const String& ANom, Boolean AAvecReponse, Boolean APubliee, Cardinal& ANumeroCree) {
  // The record starts from the table's initial content, so fields that are not arguments, such as
  // NumeroFichierExterne, have a defined value.
  TypeInternetCategorie C;
  FTable->InitialiserContenu(C);
  C.Nom = ANom;
  C.AvecReponse = AAvecReponse;
  C.Publiee = APubliee;
  ANumeroCree = FTable->Creer(C);
}

void TServiceInternetCategorie::ModifierNom(Cardinal ANumeroInternetCategorie, const String& ANom) {
  ModifierChampVerifie(FTable, ANumeroInternetCategorie, &TypeInternetCategorie::Nom, ANom);
}

void TServiceInternetCategorie::ModifierPubliee(Cardinal ANumeroInternetCategorie, Boolean APubliee) {
  ModifierChampVerifie(FTable, ANumeroInternetCategorie, &TypeInternetCategorie::Publiee, APubliee);
}

void TServiceInternetCategorie::CreerImage(Cardinal ANumeroInternetCategorie, TFluxSerialisable* AStreamImage) {
  TypeInternetCategorie C = FTable->Lire(ANumeroInternetCategorie);
  DansTransaction(this, [&] {
    // CreerFichier writes the new file's number straight into the local copy C. The Modifier that
    // follows is what saves it; without it the category would not know its picture.
    ServiceRecense<IServiceFichierExterne>(ListeProxies())
        ->CreerFichier(TXiInternetCategorie::NomFichierImage(C.Ident), TXiInternetCategorie::cGenreFichierImage,
                       AStreamImage, C.NumeroFichierExterne);
    FTable->Modifier(ANumeroInternetCategorie, C);
  });
}

void TServiceInternetCategorie::ModifierImage(Cardinal ANumeroInternetCategorie, TFluxSerialisable* AStreamImage) {
  const TypeInternetCategorie C = FTable->Lire(ANumeroInternetCategorie);
  DansTransaction(this, [&] {
    ServiceRecense<IServiceFichierExterne>(ListeProxies())->ModifierFichier(C.NumeroFichierExterne, AStreamImage, false);
    // C is written back exactly as read: the file keeps its number, only its content is new.
    FTable->Modifier(ANumeroInternetCategorie, C);
  });
}

void TServiceInternetCategorie::LireToutesImages(TFluxSerialisable*) {}

void TServiceInternetCategorie::SupprimerImage(Cardinal ANumeroInternetCategorie, Boolean ASuppressionFichierExterne) {
  // A missing category, or one whose file number is 0, ends the call quietly before a transaction
  // is opened.
  if (!FTable->ArticleExiste(ANumeroInternetCategorie)) return;
  TypeInternetCategorie C = FTable->Lire(ANumeroInternetCategorie);
  if (C.NumeroFichierExterne == 0) return;
  // The number is kept apart because the field is cleared before the file is removed.
  const Cardinal Fichier = C.NumeroFichierExterne;
  DansTransaction(this, [&] {
    C.NumeroFichierExterne = 0;
    FTable->Modifier(ANumeroInternetCategorie, C);
    const TRef<IServiceFichierExterne> Fichiers = ServiceDeListe<IServiceFichierExterne>(ListeProxies());
    // This leaves the lambda only: without a files' service the category still loses its picture's
    // number, and the file stays.
    if (!Fichiers) return;
    if (ASuppressionFichierExterne)
      Fichiers->SupprimerFichier(Fichier, true);
    else
      Fichiers->SupprimerArticle(Fichier);
  });
}

// The category goes before its picture's file, which it refers to.
void TServiceInternetCategorie::Supprimer(Cardinal ANumeroInternetCategorie) {
  // Read first, since the file number is needed after the record is gone.
  const TypeInternetCategorie C = FTable->Lire(ANumeroInternetCategorie);
  DansTransaction(this, [&] {
    // The numbers are collected before the first deletion, so the loop does not depend on a table
    // that is changing. The items' service is asked for only when there are items.
    const TCardinalDynArray Infos =
        TableDeBase<TXiInternetInfosDiverses>(BaseXi())->GetListeNumerosParCategorie(ANumeroInternetCategorie);
    if (!Infos.empty()) {
      const TRef<IServiceInternetInfosDiverses> Service = ServiceRecense<IServiceInternetInfosDiverses>(ListeProxies());
      for (const Cardinal N : Infos) Service->Supprimer(N);
    }
    FTable->Supprimer(ANumeroInternetCategorie);
    if (C.NumeroFichierExterne != 0)
      ServiceRecense<IServiceFichierExterne>(ListeProxies())->SupprimerFichier(C.NumeroFichierExterne, true);
  });
}

TRef<IResultat> TServiceInternetCategorie::LireImage(Cardinal ANumeroInternetCategorie, TFluxSerialisable* AStream) {
  const TypeInternetCategorie C = FTable->Lire(ANumeroInternetCategorie);
  // The stream is dereferenced just below, so a null one has to be refused here.
  if (!AStream) LeverModificationImpossible(FTable);
  CopierFichierExterneDansFlux(BaseXi(), C.NumeroFichierExterne, *AStream);
  return nullptr;
}

QV_SERVICE_LOCAL(TServiceInternetCategorie)

}  // namespace qv
