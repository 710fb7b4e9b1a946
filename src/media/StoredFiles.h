// Where the copies of item pictures and documents lie: the application
// folder's "Pictures" and "Documents", one sub-folder per category.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "toolkit/FolderItem.h"

namespace storedfiles {

// "Pictures" and "Documents".
inline const QString kPictures = QStringLiteral("Pictures");
inline const QString kDocuments = QStringLiteral("Documents");

// The application folder's child of that name ("Pictures", "Documents").
toolkit::FolderItem TopFolder(const QString& top);

// The child `name` of `folder`, when the name is one path component and the
// child (once it exists) lies inside the application folder; otherwise an
// invalid item.
toolkit::FolderItem SafeChild(const toolkit::FolderItem& folder, const QString& name);

// The category text as one folder name, for every place that files a
// category's copies: each "/", "\\" and control character (NUL, tab, line
// breaks and the other C0 and C1 codes, DEL) becomes "_", and a name that is
// empty, blank, "." or ".." gets a leading "_". A name longer than a folder
// name may be (255 bytes) is cut and ends in "~" and eight hexadecimal digits
// drawn from the whole text, so that two long names keep two folders. Any
// other text is kept as it is. Rows record this name, so the copy is found
// again.
QString FolderNameFor(const QString& category);

// The folder `folderName` (one path component) inside the top folder,
// created when missing and `create` is set; invalid when it cannot be.
toolkit::FolderItem CategoryFolder(const QString& top, const QString& folderName, bool create);

// The n-th name a copy of `name` may take in a folder: the name itself for
// n = 1, then "name 2.ext", "name 3.ext", ...
QString NumberedName(const QString& name, int n);
// Copies the file into the category folder (created when missing) under its
// own name, trimmed; a name already taken there becomes "name 2.ext",
// "name 3.ext", ... Returns the copy, or an invalid item when nothing could be
// copied: also at once for anything but a regular file (a folder, a named
// pipe), which is never opened. An existing file is never overwritten.
toolkit::FolderItem CopyInto(const toolkit::FolderItem& source, const QString& top, const QString& folderName);

// The file of the application folder that lists the moves of a category
// rename from just before its commit until every file is in place.
inline const QString kPendingMovesFile = QStringLiteral("pending-moves.json");

// Moving the stored copies of a renamed category: the pictures and documents
// of the category's items that lie in its old folders of "Pictures" and
// "Documents" go into the new one's, and their rows (Images.ImageFolderName
// and ImageFileName, Documents.DocumentFolderName and DocumentFileName)
// follow. Nothing else moves, whatever else shares the old folder: copies of
// items of other categories, copies that rows of other items name too, and
// files no row names stay. Only what lies inside the application folder
// moves: a folder or a copy that is a link stays where it is, and its rows
// keep pointing at it.
//
// Whole at every instant. The rename runs in four steps, and the process may
// die between any two lines of them:
//  1. The constructor plans, inside the connection's open transaction: each
//     copy gets its name in the new folder (its own name, or "name 2.ext",
//     ... when that one is taken on disk or by a row), and its rows are
//     updated to the new folder and name. No file moves, no folder is made.
//  2. Record() writes the plan, old and new place of each row's copy and the
//     new folders to make, to kPendingMovesFile, durably, before the caller
//     commits.
//  3. The caller commits, or rolls back.
//  4. Finish() puts each copy where its row now points: into the new folder
//     when the commit stood; left (or put back) at its old place when it did
//     not. The new folders are made (each flushed into its parent) when the
//     commit stood, and go again when empty when it did not. Then the
//     emptied old folders go, and the journal last.
// At start-up FinishPendingMoves runs step 4 from the journal. Step 4 reads
// each row and moves a copy only towards the place the row names, only when
// nothing is there yet, from and into folders of the application folder's
// own (never through a link), and with one atomic rename: run twice, or cut
// short and run again, it ends the same way; and for a transaction that
// never committed (the rows still name the old places) it moves nothing.
// Step 4 never runs while a transaction is open: the journal then stays for
// the next try. So at every instant each row names its copy or will once the
// journal is finished, and no copy is left that no row names.
class CategoryMove {
public:
  // Plans at once; the rows wait for the caller's commit or rollback.
  CategoryMove(const QString& fromCategory, const QString& toCategory);

  // False when a row could not be read or updated (the connection's error
  // says why); the caller reports it, rolls back and calls Finish.
  bool RowsUpdated() const { return rowsUpdated_; }
  // Why the rename cannot go on, in plain words, when an earlier rename's
  // moves are still pending (naming what keeps them from finishing) or the
  // journal could not be written; empty otherwise. The caller shows it and
  // rolls back.
  const QString& Refusal() const { return refusal_; }
  // Writes the journal, when anything is to move; false (see Refusal) when
  // it could not be written whole.
  bool Record();
  // After the commit (`committed`), or after a failed commit and its
  // rollback: each copy goes where its row points, the new folders are made
  // or go, the emptied old folders go, and the journal. With a transaction
  // still open nothing happens, and the journal stays for the next start.
  void Finish(bool committed);
  // What stayed where, in plain words, one line each (at most about ten,
  // and how many more), and why the moves could not be finished; empty when
  // everything moved.
  QString LeftBehind() const;

  struct Move {
    int kind = 0;  // index into the kinds of copies: 0 pictures, 1 documents
    qint64 id = 0;
    QString fromFolder, fromFile, toFolder, toFile;
  };
  // A category folder of one kind: the old ones emptied, the new ones made.
  struct KindFolder {
    int kind = 0;
    QString folder;
  };

private:
  void planKind(int kind);

  QString from_, to_;
  QList<Move> moves_;
  QList<KindFolder> emptied_, made_;
  QStringList left_;
  QString unfinished_;
  QString refusal_;
  bool rowsUpdated_ = true;
  bool recorded_ = false;
};

// Finishes the moves that the journal of an interrupted rename lists (step 4
// above) and removes the journal. A journal that cannot be read is moved
// aside and said once; so are the copies that could not move (their rows
// now lead to where they stay). False when the journal is still there (a
// row that must follow a copy that could not move could not be updated, or a
// transaction is open): that is said once, naming the cause, or, when
// `cause` is given, the cause is put there instead, for the caller to say.
bool FinishPendingMoves(QString* cause = nullptr);

// A test's look into the steps of a rename: the observer is called at each
// step with the number of copies moved so far, so a test can end the process
// there. The program never sets one.
enum class MoveStep {
  Planned,             // rows updated, nothing written to disk yet
  JournalTempWritten,  // the journal's new text is on disk under its temporary name
  JournalWritten,      // the journal is in place; the caller commits next
  Finishing,           // Finish or FinishPendingMoves begins
  CopyMoved,           // one more copy moved
  CopiesPlaced,        // every copy where its row points; the journal still there
  Finished,            // the journal removed
};
using MoveStepObserver = void (*)(MoveStep step, int copiesMoved);
void SetMoveStepObserver(MoveStepObserver observer);
// And each folder whose entries are flushed to the disk, by its path.
using FolderSyncObserver = void (*)(const QString& folder);
void SetFolderSyncObserver(FolderSyncObserver observer);

} // namespace storedfiles
