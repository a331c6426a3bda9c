// What the importers of what a teacher grades share (ImportDastrel_Notation.cpp,
// ImportDastrel_Services.cpp, ImportDastrel_Orientation.cpp): the translation of one reference,
// the owner's checks, the failure guards, the served counterparts of the teacher-edition articles
// that a deleted record names, and the merge's warnings. The folder's own header.
#pragma once

#include <memory>

#include "core/base/Format.h"
#include "core/serial/Erreur.h"
#include "imports/bases/dastrel/ImportDastrelTable.h"
#include "imports/bases/dastrel/ResultatImportDastrel.h"
#include "school/tables/parameters/Type_GenreNotation.h"

namespace qv {

// The importers of the services (ImportDastrel_Services.cpp) and of the orientation wishes
// (ImportDastrel_Orientation.cpp).
std::vector<TFabriqueImportDastrel> ImportateursDastrelServices();
std::vector<TFabriqueImportDastrel> ImportateursDastrelOrientation();

// The service a new test link of served service AService goes to: a subject service that has
// sub-subject services gives its sub-service on the sub-subject named after the subject (both
// found, else created); any other service is itself.
Cardinal ServicePourRelation(TImportDastrelTable& AImportateur, Cardinal AService);

namespace fusion_dastrel {

// The served number paired with teacher-edition article ASource of that class (0: unknown).
Cardinal Traduit(TTranslateurCle& ATranslateur, const TClasse& AClasse, Cardinal ASource);

// The record of article ANumero of the teacher-edition table, of the importer's own layout.
template <class TEnregistrement>
TEnregistrement LireSource(TImportDastrelTable& I, TXiClientServeur_* ASource, Cardinal ANumero) {
  if (!ASource || ASource->Descripteur().FInfoType != I.GetXiObjDest()->Descripteur().FInfoType)
    throw Exception(Format(u"Table source incompatible avec la table %s", {I.GetXiClassName()}));
  TEnregistrement R{};
  if (!ASource->LireArticle(ANumero, &R)) throw Exception(Format(u"Table source : article numéro %d inexistant", {ANumero}));
  return R;
}

// Without the owner found in the served base nothing of these families is merged: raises the
// EResultat that reaches the driver.
void VerifierProprietaire(const TImportDastrelTable& I);

// The owner teaches served service AService (not 0) in the served base.
bool EstProfesseurDuServiceServi(TImportDastrelTable& I, Cardinal AService);

// Marks closed in APeriode for the class of AService, or for one of the classes of its
// sub-services when it is a group's, whether or not the service is active in that period yet.
bool NotesClotureesPourClassesDuService(TImportDastrelTable& I, Cardinal APeriode, Cardinal AService);

// A served period suits the grading rhythm of the class of served service AService (or of class
// AClasse): the built-in periods suit their own rhythm only; period 0, the users' periods and a
// class without rhythm suit every one. AGenre receives the rhythm.
bool PeriodeConvientAuService(TImportDastrelTable& I, Cardinal AService, Cardinal APeriode, TypeGenreNotation& AGenre);
bool PeriodeConvientALaClasse(TImportDastrelTable& I, Cardinal AClasse, Cardinal APeriode, TypeGenreNotation& AGenre);

// A service call whose failure is reported under ATitre ("title : message").
template <class F>
TRef<IResultat> AppelTitre(const String& ATitre, F&& AAppel) {
  try {
    AAppel();
  } catch (const EResultat&) {
    throw;
  } catch (const Exception& E) {
    return TRef<IResultat>(Construire<TErreur>(true, Format(u"%s : %s", {ATitre, E.Message()})));
  }
  return {};
}

// One record's import: a failure is reported as this record's error, the refusals that end the
// whole import go through.
template <class F>
TRef<IResultat> ImportGarde(F&& AImport) {
  try {
    return AImport();
  } catch (const EResultat&) {
    throw;
  } catch (const Exception& E) {
    return TRef<IResultat>(Construire<TErreur>(true, E.Message()));
  }
}

// A deletion: every failure is reported as the deleted record's error.
template <class F>
TRef<IResultat> SuppressionGarde(F&& ASuppression) {
  try {
    return ASuppression();
  } catch (const Exception& E) {
    return TRef<IResultat>(Construire<TErreur>(true, E.Message()));
  }
}

// The merge's warning.
inline TRef<IResultat> Avertissement(const String& AMessage) {
  return TRef<IResultat>(Construire<TVltResultatImportDastrel>(true, AMessage));
}
// AMessage added as a warning under AResultat, made a warning first when it is nil.
void AjouterAvertissement(TRef<IResultat>& AResultat, const String& AMessage);

// The served article of table TTable equal (AEgal) to the teacher-edition article that field
// AChamp of teacher-edition record AArticle (of table ASource) designates; 0 when none.
template <class TTable, class TEnregistrement, class FEgal>
Cardinal ServiParReference(TImportDastrelTable& I, TXiClientServeur_* ASource, const char16_t* AChamp, const void* AArticle,
                           FEgal&& AEgal) {
  const TInfoChamp* LChamp = ASource ? ASource->GetInfosChamps()->GetInfoChamp(AChamp) : nullptr;
  if (!LChamp) return 0;
  const Cardinal LNumeroSource = *static_cast<const Cardinal*>(LChamp->Valeur(AArticle));
  bool LExiste = false;
  const TXiClientServeur_* LTableSource = ASource->TableReferencee(AChamp, AArticle, LExiste);
  const auto* LTable = I.GetBase()->ChercherTable<TTable>();
  TEnregistrement S{};
  if (LNumeroSource == 0 || !LTableSource || !LTable ||
      LTableSource->Descripteur().FInfoType != LTable->Descripteur().FInfoType || !LTableSource->LireArticle(LNumeroSource, &S))
    return 0;
  for (Cardinal N : LTable->ListeNumeros())
    if (AEgal(S, LTable->Lire(N))) return N;
  return 0;
}
// The served student of the same name, first name and birth date as the teacher-edition student
// that field AChamp designates; the served period of the same label.
Cardinal EleveServi(TImportDastrelTable& I, TXiClientServeur_* ASource, const char16_t* AChamp, const void* AArticle);
Cardinal PeriodeServie(TImportDastrelTable& I, TXiClientServeur_* ASource, const char16_t* AChamp, const void* AArticle);
// The served counterpart by content of teacher-edition service ANumeroDastrel (0: none, or no
// comparator in the run).
Cardinal ServiceServiParContenu(TImportDastrelTable& I, Cardinal ANumeroDastrel);

template <class TImport, class TTable>
TFabriqueImportDastrel Fabrique() {
  return {&TTable::Classe(), [](TXiClientServeur_* AXiDest, TBaseXi* ABase, TComparateurBasesImportDastrel* AComparateurs) {
            return std::unique_ptr<TImportDastrelTable>(std::make_unique<TImport>(AXiDest, ABase, AComparateurs));
          }};
}

}  // namespace fusion_dastrel
}  // namespace qv
