// The news categories' service: the category's own fields, its picture kept as an external file
// through the external files' service, and its deletion with its news items.
#pragma once

#include "school/services/communication/ServiceInternetCategorie.interface.h"
#include "school/services/communication/ServiceInternetCategorieServeur.interface.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "services/ServicesBase.h"

namespace qv {

class TServiceInternetCategorie : public TServicesBaseTransactionnel,
                                  public virtual IServiceInternetCategorie,
                                  public virtual IServiceInternetCategorieServeur {
  QV_CLASSE(TServiceInternetCategorie)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceInternetCategorie, IServiceInternetCategorieServeur)
 public:
  // Registers IServiceInternetCategorie (mask 10) unless the list holds it already, and the
  // server side (mask 8, the picture's reading with the invocation options 12).
  TServiceInternetCategorie(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeInternetCategorie& AInternetCategorie, Cardinal& ANumeroCree) override;
  void Creer(const String& ANom, Boolean AAvecReponse, Boolean APubliee, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroInternetCategorie, const String& ANom) override;
  void ModifierPubliee(Cardinal ANumeroInternetCategorie, Boolean APubliee) override;
  // The picture stored as "<ident>.jpg" (genre 6), its file given to the category.
  void CreerImage(Cardinal ANumeroInternetCategorie, TFluxSerialisable* AStreamImage) override;
  // The category's file rewritten with the stream.
  void ModifierImage(Cardinal ANumeroInternetCategorie, TFluxSerialisable* AStreamImage) override;
  // Nothing: the stream is left as given.
  void LireToutesImages(TFluxSerialisable* AStreamToutesImages) override;
  // Only for an existing category with a picture: the category forgets it, then its file
  // record goes, with the stored file when ASuppressionFichierExterne.
  void SupprimerImage(Cardinal ANumeroInternetCategorie, Boolean ASuppressionFichierExterne) override;
  // Its news items through their service, the category, then its picture's file.
  void Supprimer(Cardinal ANumeroInternetCategorie) override;
  TRef<IResultat> LireImage(Cardinal ANumeroInternetCategorie, TFluxSerialisable* AStream) override;

 private:
  TXiInternetCategorie* FTable;
};

}  // namespace qv
