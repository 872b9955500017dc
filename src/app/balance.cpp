/*
 * Takes the balance command from its arguments to the printed report. The options fill a plan, the
 * content supplies the levels, the plan is cut into jobs, and the workers' duel records are added
 * to one table, which is then printed and, if asked, drawn. The content has to load before the
 * table and the jobs are made, because both are sized by the number of levels.
 */
#include "app/balance.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <ostream>
#include <thread>

#include "app/balance_plan.h"
#include "app/balance_report.h"
#include "app/balance_workers.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "scenes/content/level_content.h"
#include "scenes/scenes.h"

namespace app {

int runBalance(int argc, char** argv, std::ostream& out, std::ostream& err) {
  BalancePlan plan;
  // hardware_concurrency may answer 0 when the count is unknown; there is then still one worker.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::string png, contentDir;
  CLI::App cli{"Slap Duel balance report: many duels of every level, for players of several skills"};
  cli.name("slapduel balance");
  cli.add_option("--duels", plan.duels, "Duels a level for each skill, without boosts")->check(CLI::Range(1, 100000));
  cli.add_option("--campaigns", plan.campaigns, "Campaigns for each skill, with boosts")->check(CLI::Range(0, 10000));
  cli.add_option("--attempts", plan.attempts, "Tries at a level before a campaign gives up")
      ->check(CLI::Range(1, 1000));
  cli.add_option("--jobs", jobs, "Worker processes (default: one per core)")->check(CLI::Range(1, 512));
  cli.add_option("--seed", plan.seed, "Seed of the duels");
  cli.add_option("--png", png, "Also draw the win rates as a chart in this PNG file");
  cli.add_option("--content", contentDir, "Read the content files from this folder")->check(CLI::ExistingDirectory);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // A request for help also arrives as an exception. It is caught ahead of its base class
    // ParseError, or --help would end with status 2.
    return cli.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    cli.exit(e, out, err);
    return 2;
  }

  if (!contentDir.empty()) engine::Paths::setContentDir(contentDir);
  std::string error;
  if (!scenes::loadContent(error)) {
    err << error << "\n";
    return 2;
  }
  const scenes::LevelContent* content = scenes::levelContent();
  if (!content || content->Levels.empty()) {
    err << "the content has no levels to play\n";
    return 2;
  }
  // Replaces the plan's default count, before the table and the jobs are built from it.
  plan.levels = static_cast<int>(content->Levels.size());
  BalanceTable table(plan);
  for (int l = 0; l < plan.levels; ++l)
    table.levels[static_cast<std::size_t>(l)].title = content->Levels[static_cast<std::size_t>(l)].title;

  const std::vector<BalanceJob> work = balanceJobs(plan);
  // No more workers than jobs: 8 asked for and 3 jobs gives 3.
  table.workers = std::min<int>(jobs, static_cast<int>(work.size()));
  // Console logging is off while the duels run and is switched back on before the result is looked
  // at, so that success and failure both restore it.
  engine::Log::setConsole(false);
  const auto started = std::chrono::steady_clock::now();
  const bool ok = runBalanceWorkers(
      plan, work, table.workers, [&](const DuelRecord& r) { table.add(r); }, error);
  table.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  engine::Log::setConsole(true);
  if (!ok) {
    err << "balance: " << error << "\n";
    return 1;
  }
  printBalanceTable(out, table);
  // The table is already out by now, so a chart that fails costs the exit status but not the
  // report.
  if (!png.empty() && !drawBalanceChart(table, png, error)) {
    err << error << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
