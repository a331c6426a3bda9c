// A teacher logged in by his own login on the calling connection, for the services' rule that a
// teacher's connection acts only for himself.
#pragma once

#include "core/ordres/OrdreInvocationService.h"

namespace qv::test {

class TConnexionProfesseur final : public IConnexionAppelante {
 public:
  explicit TConnexionProfesseur(Cardinal AIdent, Cardinal ATypesClient = 0xFFFFFFFFu)
      : FIdentite{TGenreIdentiteConnexion::Professeur, AIdent}, FTypesClient(ATypesClient) {}
  Cardinal GetTypesClientDeclares() override { return FTypesClient; }
  void AjouterTypesClientDeclares(Cardinal) override {}
  TypeIdentiteConnexion GetIdentiteConnectee() override { return FIdentite; }

 private:
  TypeIdentiteConnexion FIdentite;
  Cardinal FTypesClient;
};

}  // namespace qv::test
