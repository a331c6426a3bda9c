/*
 * Guarantees that the main header's number designates an existing header. A single check on the
 * whole table is appended to a verifier from outside. Its test looks the number up, and its repair
 * creates or promotes a header through the service, stores the new number in the table object and
 * asks for another test.
 */
#include "verify/tables/VerificateurCP_Entete.h"

#include "core/base/ResourceString.h"
#include "school/services/communication/ServiceEnteteCP.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/tables/communication/TableCP_Entete.h"
#include "tables/IndexXi.h"

namespace qv {

void TVerificateurEnteteCP::AjouterVerificationEntetePrincipal(TVerificateurTable& AVerificateur) {
  AVerificateur.AjouterVerificationTable(std::make_unique<TVerificateurExistenceEntetePrincipal>());
}

// An object that is not the headers' table is reported like a missing main header.
void TVerificateurExistenceEntetePrincipal::Tester(TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Entetes = dynamic_cast<const TXiEnteteCP*>(XiObj());
  if (!Entetes || !Entetes->ArticleExiste(Entetes->NumeroEntetePrincipal()))
    GenerationErreurStandard(u"Entete principal inexistant", 0, AErreur);
}

void TVerificateurExistenceEntetePrincipal::Corriger(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Stays false on each failing path, so the table is tested again only after a completed repair.
  AOptions.Retester = false;
  auto* Entetes = dynamic_cast<TXiEnteteCP*>(XiObj());
  if (!Entetes) return;
  Cardinal Numero = 0;
  bool Fait;
  if (Entetes->NombreArticles() == 0) {
    TypeEnteteCP E;
    Entetes->InitialiserContenu(E);
    E.OrigineCreation = OCE_Pre_Principal;
    E.Libelle = Texte(SEntetePrincipal);
    // The service supplies Numero, which becomes the main header's number below.
    Fait = AppelGarde(&GetServiceEnteteCP, [&](IServiceEnteteCP& S) { S.CreerSurModele(E, Numero); });
    if (!Fait) GenerationErreurStandard(u"Impossible de créer un entete principal. Pathologique", 0, AErreur);
  } else {
    // With idents 3 and 9, rank 1 gives the article of ident 3. Without an index Numero is 0, and
    // the read decides whether the repair goes on.
    Numero = Entetes->IndexIdent() ? Entetes->IndexIdent()->NumeroDeRang(1) : 0;
    TypeEnteteCP E{};
    // The header is read first so that only its origin changes and its other fields are written
    // back as they were.
    Fait = Entetes->LireArticle(Numero, E);
    if (Fait) {
      E.OrigineCreation = OCE_Pre_Principal;
      Fait = AppelGarde(&GetServiceEnteteCP, [&](IServiceEnteteCP& S) { S.ModifierSurModele(Numero, E); });
    }
    if (!Fait)
      GenerationErreurStandard(u"Impossible de modifier un entete \"utilisateur\" en \"principal\" alors que "
                               u"XiEntete.NumeroEntetePrincipal n'existe pas. XiEntete.NumeroEntetePrincipal invalide ?",
                               0, AErreur);
  }
  if (!Fait) return;
  Entetes->SetNumeroEntetePrincipal(Numero);
  AOptions.Retester = true;
}

QV_VERIFICATEUR_TABLE(TVerificateurEnteteCP, TXiEnteteCP)

}  // namespace qv
