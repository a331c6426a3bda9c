/*
 * Works out where the preparation file of a school year belongs and has a caller's function build
 * it there. An existing file is either reported by an exception or, when replacing is allowed,
 * copied aside first. The build function runs last, so a missing folder, a refused replacement or
 * a failed copy leaves the present file untouched.
 */
#include "admin/ImplGestionBasePreparationAnneeSuivante.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "admin/ExceptionFichierExistant.h"
#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

QV_DEFINIR_CLASSE(TGestionBasePreparationAnneeSuivante, TObjetInterfacable)

namespace fs = std::filesystem;

String TGestionBasePreparationAnneeSuivante::GetNomFichierPreparation(Integer AAnnee) {
  // A missing register is treated like an unregistered folder: both give an empty path and the
  // same exception below.
  const String Dossier =
      FGestionnaireRepertoire ? FGestionnaireRepertoire->GetChemin(CCodeRepertoirePreparationAnneeSuivante) : String();
  std::error_code Erreur;
  // Only the registered folder has to exist already; the year's sub-folder is created by
  // ConstruirePreparation.
  if (Dossier.empty() || !fs::is_directory(detail::CheminSysteme(Dossier), Erreur))
    throw Exception(Texte(SConfigurationErronee));
  // For AAnnee 2024 the sub-folder is "2024-2025".
  return IncludeTrailingPathDelimiter(Dossier) + Format(u"%d-%d", {AAnnee, AAnnee + 1}) + PathDelim + u"PreparationAS.zip";
}

void TGestionBasePreparationAnneeSuivante::ConstruirePreparation(const TConstructionPreparation& AConstruire,
                                                                 Integer AAnnee, bool ARemplacer) {
  const String Nom = GetNomFichierPreparation(AAnnee);
  const String Dossier = ExtractFilePath(Nom);
  std::error_code Erreur;
  fs::create_directories(detail::CheminSysteme(Dossier), Erreur);
  if (TFile::Exists(Nom)) {
    // The exception carries the last-write time of the file in place, so that the caller can tell
    // which version it would replace.
    if (!ARemplacer) throw TExceptionFichierExistant(Texte(SFichierPreparationExistant, {Nom}), TFile::LastWriteTime(Nom));
    const String Sauvegardes = IncludeTrailingPathDelimiter(Dossier) + u"SauvegardeAS" + PathDelim;
    fs::create_directories(detail::CheminSysteme(Sauvegardes), Erreur);
    Word A, M, J, H, Mi, S, Ms;
    // Seconds are decoded but left out of the name, so two replacements within the same minute
    // meet on one name, which the loop below settles.
    DecodeDateTime(FMaintenant ? FMaintenant() : Now(), A, M, J, H, Mi, S, Ms);
    const String Base = Sauvegardes + Format(u"%.4d_%.2d_%.2d_%.2d_%.2d", {Integer{A}, Integer{M}, Integer{J}, Integer{H},
                                                                           Integer{Mi}});
    String Copie = Base + u".zip";
    for (Integer N = 1; TFile::Exists(Copie); ++N) Copie = Base + u"_" + IntToStr(N) + u".zip";
    // A copy: the file in place stays until the new one is written whole over it.
    if (!CopierFichier(Nom, Copie, false))
      throw Exception(Texte(SErreurGestionFichierSauvegarde, {Utf8VersString(std::strerror(errno))}));
  }
  // Reached only when there was nothing to replace or the copy succeeded. What the function raises
  // goes straight to the caller, and the saved copy remains.
  AConstruire(Nom);
}

}  // namespace qv
