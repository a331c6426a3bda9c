/*
 * Converts the dossiers' actors between their stored records and TypeActeurDossier, and fills an
 * empty table with the predefined actors. In the conversions the ident is set before the deletion
 * test, so a deletion carries its ident and nothing else. The older records have no origin, which
 * is deduced from the name.
 */
#include "school/stored/life/NetTableDor_ActeurDossier.h"

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/life/ArticlesPredefinisDossiers.h"
#include "school/stored/life/ConversionsDiscipline.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/parameters/OrigineCreation.h"

namespace qv {

namespace {

template <class TLayout, class TNet>
void ConvertirActeurAncien(TLayout&, const TNet& N, TypeActeurDossier& X, TRef<IErreur>& E, Integer AFlag) {
  X.Ident = N.Ident;
  if (AFlag == cGenreSuppression) return;
  // The name must be read first: the origin is worked out from X.Nom, not from the stored text.
  X.Nom = TexteCourtControle(N.Nom, E);
  X.OrigineCreation = OrigineActeurDossierDeNom(X.Nom);
}

}  // namespace

QV_CONVERSIONS_ActeurDossier

void TNetActeurDossier::ConvertirNetEnXi(const TypeNetActeurDossier& N, TypeActeurDossier& X, TRef<IErreur>& E,
                                         Integer AFlag) {
  X.Ident = N.Ident;
  if (AFlag == cGenreSuppression) return;
  CopierChampsNetEnXi(*this, N, X, E);
  X.OrigineCreation = EnumerationOctetBas<TypeOrigineCreationActeurDossier>(N.OrigineCreation, E);
}

void TNetActeurDossier::ConvertirXiEnNet(const TypeActeurDossier& X, TypeNetActeurDossier& N, TRef<IErreur>& E,
                                         Cardinal, Integer AFlag) {
  N.Ident = X.Ident;
  if (AFlag == cGenreSuppression) return;
  CopierChampsXiEnNet(*this, X, N, E);
  N.OrigineCreation = static_cast<Cardinal>(X.OrigineCreation);
}

void TGestionnaireArticlesInitiauxActeurDossier::CompleterArticlesInitiaux(Integer ANombreAvant) {
  TXiActeurDossier* Table = BaseXiDor().Table<TXiActeurDossier>();
  // ANombreAvant is the count of actors beforehand: with even one, nothing is added.
  if (!Table || ANombreAvant != 0) return;
  for (const auto& Ligne : cActeursDossierPredefinis) {
    // A row whose origin is already held by an actor is skipped, so no origin is given twice.
    if (ArticleDOrigine(*Table, Table->FIndexOrigine, Ligne.Origine) != 0) continue;
    TypeActeurDossier Acteur;
    Table->InitialiserContenu(Acteur);
    Acteur.OrigineCreation = Ligne.Origine;
    Acteur.Nom = Texte(Ligne.Nom);
    Cardinal ParNom = 0;
    // The index only proposes candidates; each is read again and compared on its exact name. If
    // several match, the last one listed is kept.
    for (const Cardinal N : Table->ListeNumerosDeChamp(Table->FIndexNom, &TypeActeurDossier::Nom, Acteur.Nom))
      if (Table->Lire(N).Nom == Acteur.Nom) ParNom = N;
    // ParNom at 0 means no actor bears the name, so one is created; otherwise that actor is
    // modified and keeps its number.
    CreerParServices(u"TGestionnaireArticlesInitiauxActeurDossier", [&](IServicesConversionNet& S, TBaseXi* B) {
      if (ParNom == 0) return S.CreerActeurDossier(B, Acteur);
      S.ModifierActeurDossier(B, ParNom, Acteur);
      return ParNom;
    });
  }
}

QV_INSTANCIATEUR_NET_DOR(ACTEURDOSSIER, &TInstanciateurActeurDossier::Instancier)

}  // namespace qv
