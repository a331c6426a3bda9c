// The server's administration command, a program of its own beside the server
// (quorvale-admin), run while the server is stopped:
//
//   quorvale-admin creer-base [<fichier>] [-mdpentree]
//   quorvale-admin mot-de-passe-spr
//   quorvale-admin archiver-base <base> <zip> [--photos] [--lettres] [--courriers] [--documents] [--journal] [--remplacer]
//   quorvale-admin restaurer-base <zip> <base> [--remplacer]
//   quorvale-admin nettoyer-base <ancienne> <nouvelle> --premier-jour AAAA-MM-JJ [--supprimer-eleves]
//                  [--supprimer-options] [--supprimer-services|--supprimer-sous-services] [--historique]
//   quorvale-admin importer <base> <table> <fichier|-> --colonne N=<champ> ... [--separateur tab|espace|<c>]
//                  [--entete N] [--encodage windows-1252|utf-8|utf-16] [--separateur-liste <c>]
//                  [--rapport <fichier>] [--accepter-correspondances] [--changements-classe]
//   quorvale-admin attribuer-photos <base> <dossier|archive> --eleves|--professeurs [--regle ...] ...
//   quorvale-admin exporter-photos <base> <dossier> --eleves|--professeurs [--regle ...] [--delimiteur C]
//   quorvale-admin imprimer-liste compteurs <base> (--pdf <fichier.pdf> | --imprimante [<nom>]) [--oui]
//
// creates a base file through the server's instantiator of bases (never over a file that
// exists), gives the supervisor "SPR" of the users base "Vlt2011.profils" a password and names
// the new base as the server's start-up base (ChargementBase, NomBase) in the settings file.
// The password is the first line of the standard input with -mdpentree (1 to 12 characters;
// the server goes in service only with 8 or more), else 12 characters drawn from the
// cryptographic source and written, once, into "MotDePasseSPR.txt" of the data folder, readable
// by its owner only; it is never shown. Without <fichier>, the start-up base the settings name
// when its file exists, else the default base "Base.vlt" of the data folder: a base that exists
// already is kept with its password file, and only named again in the settings; a base that
// exists with -mdpentree or named by <fichier> is refused (the password given would be ignored).
// mot-de-passe-spr sets SPR's password to the first line of the standard input (1 to 12
// characters) in the users base, written whole into a copy that then takes the base's name; any
// refusal leaves the base as it was. archiver-base writes the base with its companion files and,
// asked, its photos, the letter templates, the archived letters, the attached documents and the
// event journal's text into
// the zip (an existing zip replaced only with --remplacer, whole or not at all; the base only
// read, never written); restaurer-base checks the whole zip, stages every file and only then
// places them, the base's files renamed after the target, the external files and photos below
// the restored base's own folder (DossiersRestaurationBase), never the server's (an existing
// base replaced only with --remplacer, the files replaced kept as ".bak", or ".bak.N" when that
// name is taken); nettoyer-base builds a new year's base from last year's (admin/cleaning/NettoyageBase.h),
// last year's file read only and never written, the new file made whole under a name that was
// free, never over a file; importer imports a delimited text into a base file, one level
// committed at the end, the base written as a copy renamed over it with the former file kept as
// ".bak" (program/CommandeImportTexte.h). Each is refused while the server runs (its instance slot is held, and taken by the
// command meanwhile). Messages on the standard output (errors on the error output); exit code
// 0 on success, 1 on failure, 2 for a wrong command line.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "admin/served/DossiersBasesServeur.h"
#include "core/base/Types.h"

namespace qv {

// "imprimer-liste": what follows it on the command line; 0, 1, or 2 for a wrong command line.
using TCommandeImprimerListe = std::function<int(const std::vector<String>& AArguments)>;

// The program entry: the parameters as main receives them, the program path first. The printed
// lists come from the program that links the printing (program/impression); without them
// "imprimer-liste" is refused as a wrong command line.
int ExecuterCommandeAdministration(std::vector<String> AParametres, const TCommandeImprimerListe& AImprimerListe = {});

// The password file of a generated password, in the data folder.
inline constexpr char16_t CNomFichierMotDePasseSPR[] = u"MotDePasseSPR.txt";
// The default base, in the data folder.
inline constexpr char16_t CNomBaseParDefaut[] = u"Base.vlt";

// The identifiers of the bases the server knows: each base file (".vlt") of the folder
// manager's folders and their sub-folders, the start-up base, and each base of the
// previous-year catalogue, AIgnorees (full names) aside. Each is read read-only in the auxiliary
// slot ARang of the list of bases, then closed without writing and freed; one that cannot be
// read names no base: said on the standard output, journalled and skipped. At most
// CMaxBasesConnues bases are read.
inline constexpr size_t CMaxBasesConnues = 1000;
std::set<Cardinal> IdentifiantsBasesServeur(Integer ARang, const std::set<String>& AIgnorees);
// The base identifiers already taken, for a new year's base: last year's (AAncien), the server's
// other bases (AServeur), and any whose photo or attached-documents folder exists in the data
// folder.
bool IdentifiantBaseConnu(Cardinal AIdentifiant, Cardinal AAncien, const std::set<Cardinal>& AServeur);

// AN characters drawn from the upper-case letters and the digits by the cryptographic source
// (no bias).
String GenererMotDePasse(size_t AN);

}  // namespace qv
